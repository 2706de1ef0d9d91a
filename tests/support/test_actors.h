#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/presentation/sprites/actor_sprite_animation_controller.h"
#include "zel/presentation/sprites/sprite_animation_set.h"

namespace zel::test {

/// A repeating clip at 12 frames a second, cut from a new strip of frames 16 pixels square.
[[nodiscard]] SpriteAnimationSet::Clip makeClip(std::string name, int frameCount);

/// Makes sprite actors that share one quad and one material, as those of a template do.
struct ActorFactory {
    ActorFactory();

    /// An active object with a plain renderer, an instanced one and a controller.
    [[nodiscard]] Ref<ActorSpriteAnimationController>
    add(std::shared_ptr<SpriteAnimationSet> set = nullptr) const;

    std::shared_ptr<Mesh> quad;
    std::shared_ptr<Material> material;
};

} // namespace zel::test
