#include "support/test_actors.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/presentation/sprites/instanced_sprite_renderer.h"

namespace zel::test {

SpriteAnimationSet::Clip makeClip(std::string name, int frameCount) {
    constexpr int kSide = 16;
    const auto strip = std::make_shared<Texture2D>(kSide * frameCount, kSide);
    auto clip = std::make_shared<SpriteAnimationClip>();
    clip->name = std::move(name);
    for (int index = 0; index < frameCount; ++index) {
        const Sprite::Layout layout{.rect = {toFloat(index * kSide), 0.0F, kSide, kSide}};
        clip->frames.push_back(std::make_shared<Sprite>(strip, layout));
    }
    return clip;
}

ActorFactory::ActorFactory()
    : quad(Mesh::createUnitQuad()), material(Material::create(Shader::kActor)) {}

Ref<ActorSpriteAnimationController>
ActorFactory::add(std::shared_ptr<SpriteAnimationSet> set) const {
    const Ref<SceneObject> object = SceneObject::create("Actor");
    object->setActive(false);
    object->addComponent<SpriteRenderer>();
    const auto renderer = object->addComponent<InstancedSpriteRenderer>();
    renderer->quadMesh = quad;
    renderer->materialOverride = material;
    const auto controller = object->addComponent<ActorSpriteAnimationController>();
    controller->animationSet = std::move(set);
    object->setActive(true);
    return controller;
}

} // namespace zel::test
