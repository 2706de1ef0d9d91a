#pragma once

#include "zel/presentation/digits/digit_fx_clip.h"

#include <optional>

namespace zel {

/// Builds the timeline of a floating text from a chain of steps. Times are seconds.
///
/// A step starts after all that were appended before it and is appended in turn. With `join` it
/// starts beside the step that was appended last instead. A step that is given again replaces the
/// earlier one.
class DigitTweenSequence {
public:
    [[nodiscard]] static DigitTweenSequence Create() { return {}; }

    DigitTweenSequence& ScaleIn(float duration, DigitEase ease = DigitEase::OutBack,
                                float backOvershoot = 1.2F, float elasticFactor = 1.0F);
    /// From a scale of 1.
    DigitTweenSequence& ScaleTo(float to, float duration, DigitEase ease = DigitEase::OutQuart,
                                bool join = false);
    DigitTweenSequence& ScaleFromTo(float from, float to, float duration,
                                    DigitEase ease = DigitEase::OutQuart, bool join = false);
    /// The second scale window, or the first while there is none. The second runs at even speed.
    DigitTweenSequence& ScaleFromTo2(float from, float to, float duration, bool join = false);

    DigitTweenSequence& MoveBy(Vector2 offset, float duration, DigitEase ease = DigitEase::OutQuart,
                               bool join = false);
    DigitTweenSequence& BezierBy(Vector2 endOffset, Vector2 controlOffset, float duration,
                                 DigitEase ease = DigitEase::OutQuart, bool join = false);

    // These two are never appended. The amplitude is in pixels.
    DigitTweenSequence& Pulse(float scaleDelta, int loops, float duration, bool join = true);
    DigitTweenSequence& Shake(float duration, float amplitude, float frequency, bool join = true);

    DigitTweenSequence& Flash(Color color, float loopDuration, int loops, bool join = true);
    DigitTweenSequence& FadeOut(float delay, float duration, DigitEase ease = DigitEase::OutQuart,
                                bool join = true);
    DigitTweenSequence& AppendInterval(float seconds);

    /// `screenToWorldScale` turns the shake's pixels into world units.
    [[nodiscard]] DigitFxClip Build(float screenToWorldScale) const;

private:
    struct ScaleWindow {
        float from = 0.0F;
        float to = 0.0F;
        float start = 0.0F;
        float duration = 0.0F;
    };

    DigitTweenSequence& AddScaleWindow(std::optional<ScaleWindow>& slot, float from, float to,
                                       float duration, bool join);
    [[nodiscard]] float GetAnchorTime(bool join) const;
    DigitTweenSequence& UpdateTimeline(float duration, bool join);

    float m_timelineCursor = 0.0F; ///< Where the next appended step starts.
    float m_lastAppendStartTime = 0.0F;
    float m_holdDuration = 0.0F;
    std::optional<ScaleWindow> m_scaleWindow;
    std::optional<ScaleWindow> m_scaleWindow2;
    /// All but the scale windows, with the shake still in pixels.
    DigitFxProfile m_profile{.EaseScale = DigitEase::OutBack,
                             .EaseMove = DigitEase::OutQuart,
                             .EaseFade = DigitEase::OutQuart,
                             .BackOvershoot = 1.2F,
                             .ElasticFactor = 1.0F};
};

} // namespace zel
