/*
 * Defines how each kind of text looks: its animation preset, its colour and the path it takes.
 * `RegisterBuiltInPresets` registers one sequence per type in enum order, and `ResolveStyleParams`
 * uses the type's value as the preset index, so the two have to change together. The moves in the
 * sequences are zero; the real offsets are picked for each text as it is spawned, mostly at
 * random.
 */
#include "zel/platform/engine/random.h"
#include "zel/presentation/digits/digit_fx_preset_bank.h"
#include "zel/presentation/digits/digit_tween_sequence.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"

namespace zel {
namespace {

using Style = GpuFloatingDigitsAnim::Style;
using enum DigitEase;

constexpr Color fromBytes(float r, float g, float b) {
    return {r / 255.0F, g / 255.0F, b / 255.0F, 1.0F};
}

constexpr Color kCritColor{1.0F, 0.16F, 0.16F, 1.0F};
constexpr Color kSuperCritColor = fromBytes(234, 126, 255);
constexpr Color kDodgeColor = fromBytes(255, 199, 5);
constexpr Color kImmuneColor = fromBytes(255, 199, 5);
constexpr Color kNormalHealColor{0.16F, 1.0F, 0.16F, 1.0F};
constexpr Color kCritHealColor{0.2F, 1.0F, 0.2F, 1.0F};
constexpr Color kOverHealColor{0.7F, 1.0F, 0.2F, 1.0F};
constexpr Color kGoldColor{1.0F, 0.84F, 0.0F, 1.0F};
constexpr Color kDefenceColor = fromBytes(253, 14, 32);

/// A point at that height, at most `spread` pixels to either side.
Vector2 randomAbove(float spread, float height) {
    const float x = Random::range(-spread, spread);
    return {x, height};
}

Vector2 randomDirection() {
    const float angle = 2.0F * math::kPi * Random::value();
    return {math::cos(angle), math::sin(angle)};
}

/// Its control point is drawn before its end.
Style curved(int preset, Color color, Vector2 endSpreadAndHeight, Vector2 controlSpreadAndHeight) {
    const Vector2 control = randomAbove(controlSpreadAndHeight.x, controlSpreadAndHeight.y);
    const Vector2 end = randomAbove(endSpreadAndHeight.x, endSpreadAndHeight.y);
    return {preset, color, end, control};
}

// Every preset moves by nothing: each text brings its own offsets.

constexpr bool kJoined = true;

// The second scale starts at 1.0, where the pop ended, so the size doesn't jump. Normal damage and
// healing differ only in the ease of the pop.
DigitTweenSequence plainNumber(DigitEase popEase) {
    return DigitTweenSequence::Create()
        .ScaleFromTo(0.75F, 1.0F, 0.1F, popEase)
        .MoveBy({}, 0.3F)
        .ScaleFromTo2(1.0F, 0.75F, 0.5F)
        .FadeOut(0.0F, 0.5F);
}

// Both scale steps meet at 1.1. `lastScale` is the size it shrinks to: 0.75 for critical damage
// and healing, 0.5 for a defender's critical heal.
DigitTweenSequence criticalNumber(float popSeconds, float lastScale) {
    return DigitTweenSequence::Create()
        .ScaleFromTo(0.75F, 1.1F, popSeconds, OutElastic)
        .MoveBy({}, 0.3F, OutQuart, kJoined)
        .ScaleFromTo2(1.1F, lastScale, 0.5F)
        .FadeOut(0.0F, 0.5F);
}

DigitTweenSequence superCriticalDamage() {
    return DigitTweenSequence::Create()
        .ScaleTo(1.8F, 0.5F, OutElastic)
        .AppendInterval(1.0F)
        .Pulse(-0.3F, 3, 0.8F)
        .AppendInterval(0.4F)
        .FadeOut(0.0F, 0.6F);
}

DigitTweenSequence defenderDamage() {
    return DigitTweenSequence::Create()
        .ScaleFromTo(0.75F, 1.0F, 0.2F, OutQuart)
        .MoveBy({}, 1.0F)
        .FadeOut(0.6F, 0.4F);
}

DigitTweenSequence defenderCriticalDamage() {
    return DigitTweenSequence::Create()
        .Shake(0.15F, 5.0F, 10.0F)
        .ScaleFromTo(0.75F, 1.1F, 0.25F, OutBack, kJoined)
        .MoveBy({}, 1.2F)
        .FadeOut(0.8F, 0.4F);
}

// Both Bezier offsets are zero here; `curved` supplies the end and the control point for each
// text.
DigitTweenSequence overHeal() {
    return DigitTweenSequence::Create()
        .ScaleFromTo(0.75F, 1.2F, 0.4F, OutElastic)
        .Flash(kGoldColor, 0.1F, 3)
        .BezierBy({}, {}, 1.5F)
        .Pulse(0.25F, 1, 0.2F)
        .FadeOut(1.2F, 0.3F);
}

// Dodge, immune and block each register a copy of their own, which keeps the indices in line with
// the enum.
DigitTweenSequence statusWord() {
    return DigitTweenSequence::Create()
        .ScaleFromTo(0.75F, 1.0F, 0.12F, OutBack)
        .MoveBy({}, 0.3F)
        .FadeOut(0.6F, 0.3F);
}

DigitTweenSequence gold() {
    return DigitTweenSequence::Create()
        .ScaleFromTo(0.75F, 1.0F, 0.12F, OutBack)
        .MoveBy({}, 1.0F)
        .Flash(kGoldColor, 0.1F, 2)
        .FadeOut(0.7F, 0.3F);
}

} // namespace

void GpuFloatingDigitsAnim::RegisterBuiltInPresets() {
    m_presets->BeginRegistration();
    // The returned indices are dropped because the order of the list already fixes them: the
    // seventh entry, `criticalNumber(0.8F, 0.75F)`, gets index 6, the value of `CriticalHeal`. An
    // entry added or moved without the same change to the enum would give types a wrong animation.
    for (const DigitTweenSequence& sequence : {
             plainNumber(OutQuart),       // NormalDamage
             criticalNumber(0.6F, 0.75F), // CriticalDamage
             superCriticalDamage(),       // SuperCriticalDamage
             defenderDamage(),            // DefenderNormalDamage
             defenderCriticalDamage(),    // DefenderCriticalDamage
             plainNumber(OutBack),        // NormalHeal
             criticalNumber(0.8F, 0.75F), // CriticalHeal
             overHeal(),                  // OverHeal
             plainNumber(OutBack),        // DefenderNormalHeal
             criticalNumber(0.8F, 0.5F),  // DefenderCriticalHeal
             statusWord(),                // Dodge
             statusWord(),                // Immune
             statusWord(),                // Block
             gold(),                      // Gold
         }) {
        RegisterPresetFromSequence(sequence);
    }
    m_presets->EndRegistration();
}

Style GpuFloatingDigitsAnim::ResolveStyleParams(FloatingTextType type) {
    using enum FloatingTextType;
    const int preset = static_cast<int>(type);
    switch (type) {
    case NormalDamage:
        // The control offset is left out and stays zero, so the text moves in a straight line,
        // here 55 to 75 pixels in a random direction.
        return {preset, Color::white(), RandomPointInAnnulus(55.0F, 75.0F)};
    case CriticalDamage:
        return {preset, kCritColor, RandomPointInAnnulus(60.0F, 80.0F)};
    case SuperCriticalDamage:
        return {preset, kSuperCritColor, RandomPointInAnnulus(60.0F, 80.0F)};
    case DefenderNormalDamage:
        return {preset, kDefenceColor, {0.0F, 50.0F}};
    case DefenderCriticalDamage:
        return {preset, kDefenceColor, randomAbove(20.0F, 60.0F)};
    case NormalHeal:
        return {preset, kNormalHealColor, RandomPointInAnnulus(50.0F, 70.0F)};
    case CriticalHeal:
        // The end comes first, then the control point: the text ends up to 25 pixels aside at
        // height 100, bent by a point up to 30 aside at height 50.
        return curved(preset, kCritHealColor, {25.0F, 100.0F}, {30.0F, 50.0F});
    case OverHeal:
        return curved(preset, kOverHealColor, {25.0F, 110.0F}, {40.0F, 60.0F});
    case DefenderNormalHeal:
        return {preset, kNormalHealColor, {0.0F, 70.0F}};
    case DefenderCriticalHeal:
        return curved(preset, kCritHealColor, {10.0F, 80.0F}, {15.0F, 40.0F});
    case Dodge:
        return {preset, kDodgeColor, RandomPointInAnnulus(50.0F, 70.0F)};
    case Immune:
    case Block:
        return {preset, kImmuneColor, RandomPointInAnnulus(50.0F, 70.0F)};
    case Gold:
        return {preset, kGoldColor, randomAbove(20.0F, 60.0F)};
    }
    // Reached only by a value outside the enum, which is shown as white text with preset 0.
    return {0, Color::white(), RandomPointInAnnulus(50.0F, 70.0F)};
}

Vector2 GpuFloatingDigitsAnim::RandomPointInAnnulus(float innerRadius, float outerRadius) {
    // Separate statements fix the order of the two random draws; within one expression it would be
    // left open.
    const Vector2 direction = randomDirection();
    const float share = Random::value();
    // Mixing the squared radii makes up for outer circles being longer; a plain mix would crowd
    // points towards the inside. From 50 to 70, a share of 0.5 gives the root of 3700, about 60.8,
    // a little over the middle.
    return direction *
           math::sqrt(math::lerp(innerRadius * innerRadius, outerRadius * outerRadius, share));
}

// Lies on the circle itself, not inside it, and takes one random number where the ring takes two.
Vector2 GpuFloatingDigitsAnim::RandomPointInAnnulus(float radius) {
    return randomDirection() * radius;
}

} // namespace zel
