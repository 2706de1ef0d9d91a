#pragma once

#include "zel/base/delegate.h"
#include "zel/base/ref.h"
#include "zel/base/vector.h"
#include "zel/battle/core/fwd.h"
#include "zel/platform/tweens/ease.h"

namespace zel {

/// The settings of one shot, and the base of every kind's. The emitter and the running affect share
/// it, so a change reaches the affect at once. Times are battle seconds and angles degrees.
///
/// The first of these that is set decides how the affect ticks: `frameExecute`; `seconds01Execute`;
/// `attackCount` with `interval`; `duration` with `interval`. `duration` alone only waits, and with
/// none of them there is one tick.
class BaseAffectConfig {
public:
    /// Reads the hit limit and the knockback from the record, which may be absent.
    explicit BaseAffectConfig(const Ref<AffectBaseData>& data);
    BaseAffectConfig(const BaseAffectConfig&) = default;
    BaseAffectConfig& operator=(const BaseAffectConfig&) = default;
    virtual ~BaseAffectConfig() = default;

    int shootMuzzleIndex = 0;
    Vector3 originPosition{}; ///< In the world.
    float originAngle = 0.0F;

    int attackCount = 0;
    int singleAttackCount = 0; ///< The most hits on one enemy; no limit unless positive.
    float duration = 0.0F;
    float interval = 0.0F;

    int knockbackForce = 0;
    bool knockbackAbsolute = false;

    float startAttackTime = 0.0F; ///< The delay before the first tick.
    float endTime = 1.0F;         ///< The earliest end, counted from the first tick.

    bool autoSetCollider = true; ///< The collider's shape takes `length`, `radius` or `size`.
    bool autoRecovery = true;    ///< The end of the timing routine recovers the affect.
    float length = 0.0F;
    float radius = 0.0F;
    Vector2 size{};

    bool frameExecute = false;
    bool seconds01Execute = false;
    bool continueExecuting = false; ///< Those two modes tick while this is set.

    bool fadeInEnable = false;
    float fadeInTime = 0.3F;
    Ease fadeInEase = Ease::Linear;
    bool fadeOutEnable = false;
    float fadeOutTime = 0.3F;
    Ease fadeOutEase = Ease::Linear;

    bool scaleInEnable = false;
    float scaleInTime = 0.3F;
    Ease scaleInEase = Ease::OutSine;
    bool scaleOutEnable = false;
    float scaleOutTime = 0.3F;
    Ease scaleOutEase = Ease::InSine;

    /// Told how long it will take when recovery starts to fade or shrink the affect.
    Action<float> endStartAction;

    Ref<AffectBaseData> affectBaseData;

protected:
    // These take `attackCount`, `duration` and `interval` from the record's attributes.
    void readTiming(const AffectData& data);
    void readTiming(const BulletData& data);
    void readTiming(const BuffData& data);

    /// Sets `endTime` to the duration, or without one to all the intervals, plus the margin.
    void endAfterTicks(float margin);

    /// The quick growing and shrinking that every projectile has.
    void scaleInAndOutQuickly();
};

} // namespace zel
