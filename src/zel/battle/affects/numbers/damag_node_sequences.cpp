/*
 * Fills the sequence that `play` hands over, one builder for each kind of outcome. The builders
 * share a pattern: the label pops up from scale zero, most then let it rise, and it fades to
 * nothing at the end. `append` starts a step after all earlier ones, while `join` runs it beside
 * the latest, so delays are chosen to make the fade end together with the rise. Small helpers make
 * the single tweens on the model's transform or on the label.
 */
#include "zel/base/numbers.h"
#include "zel/battle/affects/numbers/damag_node.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/text/world_label.h"

#include <array>

/// The motions of a damage label. Distances are in the label's own units, and times in seconds.

namespace zel {
namespace {

/// At that height, and up to `spread` to either side.
Vector3 randomPoint(int spread, float height) {
    return {toFloat(Random::range(-spread, spread)), height, 0.0F};
}

/// Rises in one swing to the right and one to the left.
std::array<Vector3, 5> overHealPath() {
    // With 72 degrees a step, the points are about (0, 30), (19, 45), (12, 60), (-12, 75) and
    // (-19, 90), so the path ends on the left and not in the centre.
    std::array<Vector3, 5> path{};
    for (std::size_t index = 0; index < path.size(); ++index) {
        const float step = toFloat(index);
        path[index] = {20.0F * math::sinCosDegrees(step * 72.0F).sin, 30.0F + 15.0F * step, 0.0F};
    }
    return path;
}

} // namespace

Tween DamagNode::scale(float to, float seconds) const {
    return Tween::scale(model->transform(), Vector3(to), seconds);
}

Tween DamagNode::rise(Vector3 to, float seconds) const {
    // `to` is a local position, not an offset. The two agree because `PrepareForAnimation` puts
    // the model at the origin.
    return Tween::localMove(model->transform(), to, seconds).ease(Ease::OutQuart);
}

Tween DamagNode::riseThrough(std::span<const Vector3> points, float seconds) const {
    // The callers pass views of temporary arrays, which live only until the end of the statement
    // that appends this tween.
    return Tween::localPath(model->transform(), points, seconds).ease(Ease::OutQuart);
}

Tween DamagNode::fade(float to, float seconds) const {
    // The getter and setter hold a plain reference, so the label must live as long as the tween.
    WorldLabel& label = *lbl;
    return Tween::value([&label] { return label.alpha(); },
                        [&label](float alpha) { label.alpha(alpha); }, to, seconds)
        .target(label);
}

Tween DamagNode::flash(Color to, float seconds, int loops) const {
    WorldLabel& label = *lbl;
    // Each yoyo loop is one leg: an even count returns to the starting colour, an odd one stays at
    // `to`.
    return Tween::color([&label] { return label.color(); },
                        [&label](Color color) { label.color(color); }, to, seconds)
        .target(label)
        .loops(loops, LoopType::Yoyo);
}

void DamagNode::addWhiteFlash(const Sequence& steps, float seconds, int loops) {
    // Must run while the label has its final text colour, which holds since the builders run after
    // `setText`.
    m_restoreColor = lbl->color();
    steps.join(flash(Color::white(), seconds, loops));
    // Appended, so it waits for the flash even where that outlasts the step it joined: four legs
    // of 0.05 take 0.2 seconds against a scale step of 0.1.
    steps.appendCallback({this, &DamagNode::RestoreLblColor});
}

void DamagNode::PlayNormalDamageEffect(const Sequence& steps) {
    steps.append(scale(1.2F, 0.15F).ease(Ease::OutBack));
    steps.append(scale(1.0F, 0.1F));
    steps.append(rise(randomPoint(50, 80.0F), 1.2F));
    // The fade waits 0.8 and takes 0.4 seconds, so it ends with the 1.2 second rise, 1.45 seconds
    // after the start.
    steps.join(fade(0.0F, 0.4F).delay(0.8F));
}

void DamagNode::PlayCriticalDamageEffect(const Sequence& steps) {
    steps.append(scale(1.0F, 0.4F).ease(Ease::OutElastic));
    steps.append(scale(1.1F, 1.2F));
    steps.join(rise(randomPoint(50, 80.0F), 1.2F));
    steps.join(fade(0.0F, 0.4F).delay(0.8F));
}

void DamagNode::PlaySuperCriticalDamageEffect(const Sequence& steps) {
    steps.append(scale(2.0F, 0.5F).ease(Ease::OutElastic));
    steps.join(Tween::localShake(model->transform(), 0.5F, 15.0F, 30));
    steps.appendInterval(1.0F);
    // Three legs take 0.9 seconds, within the one-second hold, and the odd count leaves the scale
    // at 1.5. This label never rises.
    steps.join(scale(1.5F, 0.3F).loops(3, LoopType::Yoyo));
    steps.appendInterval(0.4F);
    steps.join(fade(0.0F, 0.6F));
}

void DamagNode::PlayDefenderNormalEffect(const Sequence& steps) {
    steps.append(scale(1.0F, 0.2F).ease(Ease::OutQuart));
    // Straight up without a random offset, unlike the critical motion.
    steps.append(rise({0.0F, 60.0F, 0.0F}, 1.0F));
    steps.join(fade(0.0F, 0.4F).delay(0.6F));
}

void DamagNode::PlayDefenderCriticalEffect(const Sequence& steps) {
    steps.append(Tween::localShake(model->transform(), 0.15F, 5.0F, 10));
    steps.join(scale(1.3F, 0.15F).ease(Ease::OutBack));
    steps.append(scale(1.0F, 0.1F));
    steps.append(rise(randomPoint(20, 80.0F), 1.2F));
    steps.join(flash(Color::white(), 0.1F, 2));
    steps.join(fade(0.0F, 0.4F).delay(0.8F));
}

void DamagNode::PlayNormalHealEffect(const Sequence& steps) {
    steps.append(scale(1.0F, 0.2F).ease(Ease::OutBack));
    // Two legs dip the alpha to 0.7 and bring it back to full before the final fade.
    steps.join(fade(0.7F, 0.1F).loops(2, LoopType::Yoyo));
    steps.append(rise(randomPoint(15, 80.0F), 1.2F));
    steps.join(fade(0.0F, 0.4F).delay(0.8F));
}

void DamagNode::PlayCriticalHealEffect(const Sequence& steps) {
    // Bend and top are drawn separately, so the path curves differently from label to label.
    const Vector3 bend = randomPoint(30, 50.0F);
    const Vector3 top = randomPoint(25, 100.0F);
    steps.append(scale(1.4F, 0.2F).ease(Ease::OutBack));
    steps.append(scale(1.1F, 0.1F));
    addWhiteFlash(steps, 0.05F, 4);
    steps.join(scale(1.3F, 0.2F).loops(2, LoopType::Yoyo).delay(0.3F));
    steps.append(riseThrough(std::array{bend, top}, 1.3F));
    steps.join(fade(0.0F, 0.5F).delay(0.8F));
}

void DamagNode::PlayOverHealEffect(const Sequence& steps) {
    steps.append(scale(1.5F, 0.25F).ease(Ease::OutElastic));
    steps.append(scale(1.2F, 0.15F));
    // Three legs, so the label stays gold for the rest of the motion.
    steps.join(flash(GoldColor, 0.1F, 3));
    steps.append(riseThrough(overHealPath(), 1.5F));
    // The last swell runs from 1.0 to 1.2 seconds into the rise, and the fade takes over from
    // there until 1.5.
    steps.join(scale(1.8F, 0.2F).delay(1.0F));
    steps.join(fade(0.0F, 0.3F).delay(1.2F));
}

void DamagNode::PlayDefenderNormalHealEffect(const Sequence& steps) {
    steps.append(scale(1.0F, 0.25F).ease(Ease::OutQuart));
    // Two legs take 0.3 seconds, longer than the 0.25 second pop, so the rise starts at 0.3.
    steps.join(fade(0.8F, 0.15F).loops(2, LoopType::Yoyo));
    steps.append(rise({0.0F, 70.0F, 0.0F}, 1.0F));
    steps.join(fade(0.0F, 0.4F).delay(0.6F));
}

void DamagNode::PlayDefenderCriticalHealEffect(const Sequence& steps) {
    const Vector3 bend = randomPoint(15, 40.0F);
    const Vector3 top = randomPoint(10, 80.0F);
    steps.append(scale(1.2F, 0.2F).ease(Ease::OutBack));
    steps.append(scale(1.0F, 0.1F));
    addWhiteFlash(steps, 0.1F, 2);
    steps.append(riseThrough(std::array{bend, top}, 1.1F));
    steps.join(fade(0.0F, 0.4F).delay(0.7F));
}

} // namespace zel
