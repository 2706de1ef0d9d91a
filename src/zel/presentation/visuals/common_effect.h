#pragma once

#include "zel/platform/animation/animation_target.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

#include <optional>
#include <string>
#include <vector>

namespace zel {

class Animator;
class SavedFields;
class SchedulerMgr;

/// The shell of a pooled effect. It goes back to the pool after a time, at the animation event
/// "effectEnd" or when it is told to, whichever comes first.
class CommonEffect final : public Component, public AnimationTarget {
public:
    void savedFields(SavedFields& fields);

    /// `endTime` is in seconds of engine time; unless it is positive, no time ends the effect.
    void playEffect(std::string_view path, float endTime);
    void onAnimEvent(std::string_view param);
    /// Returns the effect to the pool now.
    void recovery();
    /// For the particle systems and animators that were active when it woke.
    void setPlaySpeed(float speed);

    void callAnimationEvent(std::string_view method, std::string_view parameter) override;

    std::string prefabPath;                 ///< The pool that it returns to.
    Action<std::string_view> animEventBack; ///< Hears every animation event.

protected:
    void awake() override;
    void onDestroy() override;

private:
    /// A return that was left pending would pool the effect in the middle of its next use.
    void cancelScheduledReturn();

    std::vector<Ref<ParticleSystem>> m_allParticleSystems;
    std::vector<Ref<Animator>> m_allAnimators;
    Ref<SchedulerMgr> m_scheduler;
    std::optional<std::string> m_scheduledReturn;
};

} // namespace zel
