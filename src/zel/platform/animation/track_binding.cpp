/*
 * Looks up once what a track drives, then writes the track's value there for each time it is
 * given. Sprite keys go to a renderer; other keys go to a property of the transform or object, or
 * else to a component that offers a setter for the name.
 */
#include "zel/platform/animation/track_binding.h"

#include "zel/platform/animation/animation_target.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {
namespace {

/// Null for a name that is none of those which every object has.
Action<Vector4> objectProperty(Transform* target, std::string_view name) {
    if (name == "localPosition") {
        return [target](Vector4 value) { target->localPosition(Vector3(value)); };
    }
    if (name == "localEulerAngles") {
        return [target](Vector4 value) { target->localEulerAngles(Vector3(value)); };
    }
    if (name == "localScale") {
        return [target](Vector4 value) { target->localScale(Vector3(value)); };
    }
    if (name == "active") {
        // A number switches at the middle: linear keys from 0 to 1 turn the object on just after
        // halfway.
        return [target](Vector4 value) { target->sceneObject().setActive(value.x > 0.5F); };
    }
    return nullptr;
}

} // namespace

TrackBinding::TrackBinding(const AnimationClip::Track& track, Transform& root) : m_track(&track) {
    const Ref<Transform> target = track.path.empty() ? Ref<Transform>(root) : root.find(track.path);
    if (!target) {
        return;
    }
    if (!track.sprites.empty()) {
        m_spriteRenderer = target->sceneObject().getComponent<SpriteRenderer>();
        return;
    }
    // The setters hold a plain pointer to the transform, so this reference is what `apply` tests
    // before it calls one.
    m_owner = target;
    m_set = objectProperty(target.get(), track.property);
    if (!m_set) {
        bindToComponent(target->sceneObject());
    }
}

void TrackBinding::apply(float time) const {
    if (m_spriteRenderer) {
        // The renderer is set only for a track with sprite keys, so `keyAt` is not null here.
        m_spriteRenderer->sprite = keyAt(m_track->sprites, time)->value;
    } else if (m_owner) {
        m_set(m_track->valueAt(time));
    }
}

void TrackBinding::bindToComponent(SceneObject& object) {
    object.forEachComponent<Component>([this](Component& component) {
        auto* const target = dynamic_cast<AnimationTarget*>(&component);
        // Once one target has given a setter, the rest are not asked, and the owner stays the
        // component that gave it.
        if (target != nullptr && !m_set) {
            m_set = target->animatedProperty(m_track->property);
            m_owner = component;
        }
    });
}

} // namespace zel
