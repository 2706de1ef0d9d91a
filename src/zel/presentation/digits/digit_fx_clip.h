#pragma once

#include "zel/base/color.h"
#include "zel/base/enum.h"
#include "zel/base/vector.h"

namespace zel {

ZEL_ENUM(DigitEase, Linear, OutQuart, OutBack, OutElastic);

/// The timeline of a floating text, in seconds from its spawn. The scale-in, the move and the flash
/// have no start of their own. A scale window that is all zero is none.
struct DigitFxProfile {
    float InDuration = 0.0F;
    float MoveDuration = 0.0F;
    float FadeDelay = 0.0F;
    float FadeDuration = 0.0F;
    float PulseStartSec = 0.0F;
    float PulseDurSec = 0.0F;
    float ShakeStartSec = 0.0F;
    float ShakeDurSec = 0.0F;
    float ScaleStartSec = 0.0F;
    float ScaleDurSec = 0.0F;
    DigitEase EaseScale = DigitEase::Linear;
    DigitEase EaseMove = DigitEase::Linear;
    DigitEase EaseFade = DigitEase::Linear;
    Vector2 EndOffset{};
    Vector2 ControlOffset{}; ///< Zero for a straight move.
    float BackOvershoot = 0.0F;
    float ElasticFactor = 0.0F;
    float ShakeAmplitude = 0.0F; ///< World units.
    float ShakeFrequency = 0.0F;
    float PulseScale = 0.0F; ///< The change of scale in one pulse; negative shrinks.
    int PulseLoops = 0;
    Color FlashColor = Color::clear();
    float FlashDuration = 0.0F; ///< Of one loop.
    int FlashLoops = 0;
    float ScaleFrom = 0.0F;
    float ScaleTo = 0.0F;
    float Scale2From = 0.0F;
    float Scale2To = 0.0F;
    float Scale2StartSec = 0.0F;
    float Scale2DurSec = 0.0F;
};

struct DigitFxClip {
    DigitFxProfile Profile;
    float Lifetime = 0.0F; ///< Seconds until the text's group is free again.
};

} // namespace zel
