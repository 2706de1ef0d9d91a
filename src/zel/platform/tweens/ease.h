#pragma once

#include "zel/base/enum.h"

namespace zel {

// clang-format off
ZEL_ENUM(Ease,
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce);
// clang-format on

/// Exactly 0 at and before progress 0, and exactly 1 at and after progress 1. The elastic and back
/// curves leave that range on the way.
[[nodiscard]] float evaluateEase(Ease ease, float progress);

} // namespace zel
