#pragma once

#include "zel/base/delegate.h"
#include "zel/base/ref.h"
#include "zel/platform/animation/animation_clip.h"
#include "zel/platform/scene/fwd.h"

namespace zel {

class SpriteRenderer;

/// A track of a clip, tied to the property that it drives. One whose object or property is
/// missing, or has gone since, does nothing.
class TrackBinding {
public:
    /// The track must outlive the binding.
    TrackBinding(const AnimationClip::Track& track, Transform& root);

    /// Setting "active" runs callbacks, which may destroy this binding.
    void apply(float time) const;

private:
    void bindToComponent(SceneObject& object);

    const AnimationClip::Track* m_track;
    Ref<Component> m_owner;
    Action<Vector4> m_set;
    Ref<SpriteRenderer> m_spriteRenderer;
};

} // namespace zel
