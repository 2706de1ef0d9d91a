/*
 * Turns chained steps into start times and durations, using a cursor at the end of the appended
 * steps and the start of the last appended one. Steps write straight into m_profile, except the
 * scale windows, which wait in optionals so that an unset one can be told apart. Build then merges
 * both into a clip and works out how long the text must live. Call order matters, because a step's
 * start depends on the steps given before it.
 */
#include "zel/presentation/digits/digit_tween_sequence.h"

#include "zel/base/numbers.h"

#include <algorithm>

namespace zel {
namespace {

// Keeps the lifetime above zero even for a sequence without steps.
constexpr float kLeastLifetime = 0.001F;

float atLeastZero(float value) {
    return std::max(value, 0.0F);
}

} // namespace

DigitTweenSequence& DigitTweenSequence::ScaleIn(float duration, DigitEase ease, float backOvershoot,
                                                float elasticFactor) {
    m_profile.InDuration = duration;
    m_profile.EaseScale = ease;
    m_profile.BackOvershoot = backOvershoot;
    m_profile.ElasticFactor = elasticFactor;
    return UpdateTimeline(duration, false);
}

DigitTweenSequence& DigitTweenSequence::ScaleTo(float to, float duration, DigitEase ease,
                                                bool join) {
    return ScaleFromTo(1.0F, to, duration, ease, join);
}

DigitTweenSequence& DigitTweenSequence::ScaleFromTo(float from, float to, float duration,
                                                    DigitEase ease, bool join) {
    // The profile has a single scale ease, which ScaleIn writes too, so the later of the two calls
    // decides it for both.
    m_profile.EaseScale = ease;
    return AddScaleWindow(m_scaleWindow, from, to, duration, join);
}

DigitTweenSequence& DigitTweenSequence::ScaleFromTo2(float from, float to, float duration,
                                                     bool join) {
    // The first window is filled if it is still empty, and EaseScale then stays as it was. Once it
    // is filled, repeated calls replace the second window only.
    return AddScaleWindow(m_scaleWindow ? m_scaleWindow2 : m_scaleWindow, from, to, duration, join);
}

DigitTweenSequence& DigitTweenSequence::MoveBy(Vector2 offset, float duration, DigitEase ease,
                                               bool join) {
    return BezierBy(offset, {}, duration, ease, join);
}

DigitTweenSequence& DigitTweenSequence::BezierBy(Vector2 endOffset, Vector2 controlOffset,
                                                 float duration, DigitEase ease, bool join) {
    m_profile.EndOffset = endOffset;
    m_profile.ControlOffset = controlOffset;
    m_profile.MoveDuration = duration;
    m_profile.EaseMove = ease;
    return UpdateTimeline(duration, join);
}

DigitTweenSequence& DigitTweenSequence::Pulse(float scaleDelta, int loops, float duration,
                                              bool join) {
    // UpdateTimeline is not called here, so a pulse never delays the steps that follow, even
    // without join. The same goes for Shake.
    m_profile.PulseScale = scaleDelta;
    m_profile.PulseLoops = std::max(loops, 0);
    m_profile.PulseStartSec = GetAnchorTime(join);
    m_profile.PulseDurSec = atLeastZero(duration);
    return *this;
}

DigitTweenSequence& DigitTweenSequence::Shake(float duration, float amplitude, float frequency,
                                              bool join) {
    m_profile.ShakeAmplitude = amplitude;
    m_profile.ShakeFrequency = frequency;
    m_profile.ShakeStartSec = GetAnchorTime(join);
    m_profile.ShakeDurSec = atLeastZero(duration);
    return *this;
}

DigitTweenSequence& DigitTweenSequence::Flash(Color color, float loopDuration, int loops,
                                              bool join) {
    m_profile.FlashColor = color;
    m_profile.FlashDuration = loopDuration;
    m_profile.FlashLoops = loops;
    // An appended flash takes up all its loops: 3 loops of 0.1 s move the cursor by 0.3 s.
    return UpdateTimeline(toFloat(loops) * loopDuration, join);
}

DigitTweenSequence& DigitTweenSequence::FadeOut(float delay, float duration, DigitEase ease,
                                                bool join) {
    m_profile.EaseFade = ease;
    // The stored delay counts from the spawn, not from the anchor. After ScaleIn(0.2) and a move
    // of 0.6 s, a joined FadeOut(0.3, 0.3) anchors at 0.2, so the fade runs from 0.5 to 0.8.
    m_profile.FadeDelay = GetAnchorTime(join) + atLeastZero(delay);
    m_profile.FadeDuration = atLeastZero(duration);
    return UpdateTimeline(atLeastZero(delay) + atLeastZero(duration), join);
}

DigitTweenSequence& DigitTweenSequence::AppendInterval(float seconds) {
    // An interval leaves no other trace in the profile, so its length is summed here for Build to
    // add to the lifetime.
    m_holdDuration += atLeastZero(seconds);
    return UpdateTimeline(seconds, false);
}

DigitFxClip DigitTweenSequence::Build(float screenToWorldScale) const {
    // A missing window becomes all zero, which the profile reads as no window.
    const ScaleWindow first = m_scaleWindow.value_or(ScaleWindow());
    const ScaleWindow second = m_scaleWindow2.value_or(ScaleWindow());

    // Works on a copy, so the shake stays in pixels in the builder and Build can be called again
    // with another scale.
    DigitFxProfile profile = m_profile;
    profile.ShakeAmplitude *= screenToWorldScale;
    profile.ScaleFrom = first.from;
    profile.ScaleTo = first.to;
    profile.ScaleStartSec = first.start;
    profile.ScaleDurSec = first.duration;
    profile.Scale2From = second.from;
    profile.Scale2To = second.to;
    profile.Scale2StartSec = second.start;
    profile.Scale2DurSec = second.duration;

    // The latest end wins. With a scale-in of 0.2, a move of 0.6 and a hold of 0.5, the first sum
    // is 1.3 s, which outlasts a fade ending at 0.8.
    const float lifetime = std::max({
        profile.InDuration + profile.MoveDuration + m_holdDuration,
        profile.FadeDelay + profile.FadeDuration,
        profile.ShakeStartSec + profile.ShakeDurSec,
        profile.PulseStartSec + profile.PulseDurSec,
        first.start + first.duration,
        second.start + second.duration,
        kLeastLifetime,
    });
    return {profile, lifetime};
}

DigitTweenSequence& DigitTweenSequence::AddScaleWindow(std::optional<ScaleWindow>& slot, float from,
                                                       float to, float duration, bool join) {
    // The anchor must be read before UpdateTimeline moves the cursor, or an appended window would
    // start at its own end.
    slot = {atLeastZero(from), atLeastZero(to), GetAnchorTime(join), atLeastZero(duration)};
    return UpdateTimeline(duration, join);
}

float DigitTweenSequence::GetAnchorTime(bool join) const {
    return join ? m_lastAppendStartTime : m_timelineCursor;
}

DigitTweenSequence& DigitTweenSequence::UpdateTimeline(float duration, bool join) {
    // Appending 0.2 s and then 0.6 s leaves the last start at 0.2 and the cursor at 0.8. A joined
    // step changes neither, so if it outlasts the step beside it, the next appended step overlaps
    // it.
    if (!join) {
        m_lastAppendStartTime = m_timelineCursor;
        m_timelineCursor += atLeastZero(duration);
    }
    return *this;
}

} // namespace zel
