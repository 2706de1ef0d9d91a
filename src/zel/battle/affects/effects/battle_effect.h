#pragma once

#include "zel/battle/affects/effects/effect_config.h"
#include "zel/battle/affects/effects/fade_in_out_group.h"
#include "zel/platform/animation/animation_target.h"
#include "zel/platform/graphics/materials/property_id.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/tweens/tween.h"

#include <optional>
#include <vector>

namespace zel {

/// A short-lived, pooled visual effect. It returns to its pool when its time is up, at the
/// animation event "effectEnd", or when its owner recovers it.
///
/// Its timers count engine time and so run on during a pause; fading and scaling follow the
/// battle clock.
class BattleEffect : public Component, public AnimationTarget {
    // The clocks that every frame's update and late update read lead, beside the object's header.
    bool m_recoveryActive = false;
    bool m_fadeOutActive = false;
    float m_recoveryTimer = 0.0F;
    float m_waitTime = 0.0F; ///< Until the out phase, or without one until recovery.
    float m_effectOutTime = 0.0F;
    float m_fadeOutTimer = 0.0F;

public:
    /// Of the current play, like the fields below; beside the clock that the update holds it to.
    float recoveryTime = 0.0F;

    using Tweens = std::vector<Tween>;

    /// With a time of 0 or less the caller recovers the effect itself. Allocates nothing once warm.
    void playEffect(std::string_view path, float seconds, bool changeParentWhenEnterPool);

    /// Ends this play now; a second call does nothing.
    void recovery();

    /// Ends this play after `seconds`, any fade-out or scale-out included. 0 or less does nothing.
    void recovery(float seconds);

    void onAnimEvent(std::string_view event);
    void callAnimationEvent(std::string_view method, std::string_view parameter) override;

    /// Call this before enabling a fade-out.
    void refreshFadeInOutGroup();

    /// The timer runs for the length of the out phase, whatever `time` says.
    void StartFadeOutTimer(float time);
    void killAllTweens();
    void resetTrailRenderers();

    /// Clears the trails on and below the object, inactive ones included.
    static void clearTrails(SceneObject& object);

    /// The object and its descendants, inactive ones included.
    [[nodiscard]] static FadeInOutGroup getFadeInOutGroup(SceneObject& object);

    // These play on the battle clock and append their tweens to `tweens`, if given. Going out ends
    // by putting the alpha or the scale back, ready for the object's next use.
    static void affectFadeIn(const FadeInOutGroup& group, const FadeInOutConfig& config,
                             Tweens* tweens = nullptr);
    static void affectFadeOut(const FadeInOutGroup& group, const FadeInOutConfig& config,
                              Tweens* tweens = nullptr);
    static void affectScaleIn(Transform& target, const ScaleInOutConfig& config,
                              Tweens* tweens = nullptr);
    static void affectScaleOut(Transform& target, const ScaleInOutConfig& config,
                               Action<> callback = {}, Tweens* tweens = nullptr);

    /// Undoes a fade that was cut short.
    static void restoreAlpha(const FadeInOutGroup& group);

    [[nodiscard]] static PropertyId GetPropId(MaterialColorType type);
    static void SetRendererAlpha(const Ref<Renderer>& renderer, PropertyId property,
                                 Color baseColor, float alpha);

    // Of the current play. `playEffect` resets them.
    std::string prefabPath;
    std::optional<EffectConfig> effectConfig;
    FadeInOutConfig fadeInOutConfig;
    ScaleInOutConfig scaleInOutConfig;
    bool isRecycled = false;

    // These stay from one play to the next.
    Action<std::string_view> animEventBack;
    Action<> recoveryCallBack;

protected:
    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    void startOutPhase();

    std::optional<FadeInOutGroup> m_fadeInOutGroup;
    Tweens m_activeTweens;

    // What recovery has to undo.
    bool m_isFaded = false;
    bool m_isShrunk = false;
};

} // namespace zel
