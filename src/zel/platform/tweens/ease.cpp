/*
 * Maps a linear progress to an eased one. Ten families each supply only their in curve; the out
 * form runs it backwards and upside down, and the in-out form joins half-size copies of both.
 */
#include "zel/platform/tweens/ease.h"

#include "zel/base/errors.h"
#include "zel/base/math.h"

#include <array>

namespace zel {
namespace {

float elastic(float t, float period) {
    const float left = t - 1.0F;
    return -math::pow(2.0F, 10.0F * left) *
           math::sin((left - period / 4.0F) * 2.0F * math::kPi / period);
}

float back(float t, float overshoot) {
    return t * t * ((overshoot + 1.0F) * t - overshoot);
}

float bounce(float t) {
    // The fall runs from 2.75 down to 0 through four parabolas. The half width of each is the root
    // of its height, such as 0.5 for 0.25, so they meet at zero.
    const float fall = (1.0F - t) * 2.75F;
    const auto arc = [fall](float middle, float height) {
        return height - (fall - middle) * (fall - middle);
    };
    if (fall < 2.0F) {
        return fall < 1.0F ? arc(0.0F, 1.0F) : arc(1.5F, 0.25F);
    }
    return fall < 2.5F ? arc(2.25F, 0.0625F) : arc(2.625F, 0.015625F);
}

/// The in form of one family. Two of them are drawn wider as the half of an in-out curve.
using Curve = float (*)(float t, bool isHalf);

// Must keep the order of the families in Ease, as the lookup goes by position.
constexpr std::array<Curve, 10> kFamilies = {
    [](float t, bool) { return 1.0F - math::cos(t * math::kPi / 2.0F); },
    [](float t, bool) { return t * t; },
    [](float t, bool) { return t * t * t; },
    [](float t, bool) { return t * t * t * t; },
    [](float t, bool) { return t * t * t * t * t; },
    [](float t, bool) { return math::pow(2.0F, 10.0F * (t - 1.0F)); },
    [](float t, bool) { return 1.0F - math::sqrt(1.0F - t * t); },
    [](float t, bool isHalf) { return elastic(t, isHalf ? 0.45F : 0.3F); },
    [](float t, bool isHalf) { return back(t, isHalf ? 1.70158F * 1.525F : 1.70158F); },
    [](float t, bool) { return bounce(t); },
};

} // namespace

float evaluateEase(Ease ease, float progress) {
    // The ends are settled here because not every curve reaches them: the exponential one gives
    // 2^-10 at 0.
    if (ease == Ease::Linear || progress <= 0.0F || progress >= 1.0F) {
        return math::clamp01(progress);
    }
    // OutCubic has index 7: 7 / 3 picks the third family, and 7 % 3 its out form.
    const auto index = static_cast<unsigned>(ease) - static_cast<unsigned>(Ease::InSine);
    const Curve easeIn = checkedAt(kFamilies, index / 3);
    const float remaining = 1.0F - progress;
    switch (index % 3) {
    case 0:
        return easeIn(progress, false);
    case 1:
        return 1.0F - easeIn(remaining, false);
    default:
        return progress < 0.5F ? easeIn(2.0F * progress, true) / 2.0F
                               : 1.0F - easeIn(2.0F * remaining, true) / 2.0F;
    }
}

} // namespace zel
