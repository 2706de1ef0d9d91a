#pragma once

#include "zel/base/delegate.h"
#include "zel/platform/tweens/ease.h"

#include <string>
#include <string_view>

/// How an effect comes and goes. Times are in seconds.

namespace zel {

struct FadeInOutConfig {
    bool fadeInEnable = false;
    float fadeInTime = 0.3F;
    Ease fadeInEase = Ease::Linear;
    bool fadeOutEnable = false;
    float fadeOutTime = 0.3F;
    Ease fadeOutEase = Ease::Linear;
};

struct ScaleInOutConfig {
    bool scaleInEnable = false;
    float scaleInTime = 0.3F;
    Ease scaleInEase = Ease::OutSine;
    bool scaleOutEnable = false;
    float scaleOutTime = 0.3F;
    Ease scaleOutEase = Ease::InSine;
};

/// One play of a `BattleEffect`. The effect calls its own callbacks, not the two in here.
struct EffectConfig {
    std::string prefabPath{};
    bool changeParentWhenEnterPool = false;
    Action<std::string_view> animEventBack{};
    bool isRecovery = true; ///< False destroys the object instead of pooling it.
    float recoveryTime = 1.0F;
    Action<> recoveryCallBack{};
    FadeInOutConfig fadeInOutConfig{};
    ScaleInOutConfig scaleInOutConfig{};
};

/// The longer of the fade-out and the scale-out that are enabled; 0 when neither is.
[[nodiscard]] float outTimeOf(const FadeInOutConfig& fade, const ScaleInOutConfig& scale);

} // namespace zel
