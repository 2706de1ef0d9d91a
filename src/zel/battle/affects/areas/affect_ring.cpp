/*
 * Hits enemies with an outline whose radius changes over time. The sweeps are tweens that write
 * the radius through `resize`, while ticks hit whatever the collider then covers. An outward sweep
 * also fades the collider and turns it off, which the next `setUp` undoes.
 */
#include "zel/battle/affects/areas/affect_ring.h"

#include "zel/base/numbers.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/services/log/log_util.h"

namespace zel {
namespace {

// Shares of the final radius.
constexpr float kFadeFromRatio = 0.9F;
constexpr float kFadeOverRatio = 0.1F;

} // namespace

void AffectRing::savedFields(SavedFields& fields) {
    fields("minRadius", minRadius);
}

void AffectRing::activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) {
    // Must be cleared before the base activation takes the config over, as the ring sets its
    // collider's radius itself. It is written to the caller's own config object.
    deref(config).autoSetCollider = false;
    TypedShape::activeAffect(owner, std::move(config));
}

void AffectRing::setUp() {
    // The last outward sweep may have finished, with the collider off, or been cut short half
    // faded; both are put right. The exchange clears the flag, so this runs once per sweep.
    if (std::exchange(m_hasSweptOut, false)) {
        fadeTo(1.0F);
        affectCollider()->sceneObject().setActive(true);
    }
    resize(minRadius);
}

AffectExecuteData AffectRing::executeAffect() {
    return hitAll(gatherEnemies(), {.knockback = Knockback::FromCentre});
}

void AffectRing::updateCollide() {
    resize(settings().radius);
}

void AffectRing::runRingScaleBack() {
    // Half the duration for each way: 1 s means 0.5 s out and 0.5 s back.
    const float seconds = settings().duration * 0.5F;
    if (!isActive || seconds <= 0.0F) {
        return;
    }
    const Action<float> write{this, &AffectRing::resize};
    playTween(Sequence::create()
                  .append(sweepTo(settings().radius, seconds, write).ease(Ease::OutSine))
                  .appendCallback([this] { forgetHits(); })
                  .append(sweepTo(minRadius, seconds, write).ease(Ease::InSine)));
}

void AffectRing::runRingScaleOut(int startRadius, int endRadius) {
    const float seconds = settings().duration;
    if (seconds <= 0.0F) {
        LogUtil::LogError("圆环放大时间为0，SkillId:{0}", skillId());
        return;
    }
    if (!isActive) {
        return;
    }

    // Sets the start of the sweep, because `sweepTo` begins from the collider's radius.
    resize(toFloat(startRadius));
    affectCollider()->sceneObject().setActive(true);
    // Taken before the first fade, since `fadeTo` builds every colour from this one and changes
    // just the alpha.
    m_sweepColor = affectCollider()->getColor();
    m_hasSweptOut = true;

    const float end = toFloat(endRadius);
    const auto write = [this, end](float radius) {
        resize(radius);
        // With an end radius of 200 the ring is opaque up to 180, has an alpha of 0.5 at 190 and
        // is invisible at 200.
        if (const float ratio = radius / end; ratio >= kFadeFromRatio) {
            fadeTo(1.0F - std::min((ratio - kFadeFromRatio) / kFadeOverRatio, 1.0F));
        }
    };
    playTween(sweepTo(end, seconds, write).ease(Ease::OutSine),
              {this, &AffectRing::endOutwardSweep});
}

void AffectRing::endOutwardSweep() {
    forgetHits();
    // The colour is restored as soon as the sweep ends; turning the collider off is what hides the
    // ring from here on.
    fadeTo(1.0F);
    affectCollider()->sceneObject().setActive(false);
}

Tween AffectRing::sweepTo(float radius, float seconds, Action<float> write) {
    return Tween::value([this] { return collideConfig().radius; }, std::move(write), radius,
                        seconds);
}

// The radius and the mesh change together; setting the radius alone would leave the mesh at the
// old size.
void AffectRing::resize(float radius) {
    collideConfig().radius = radius;
    affectCollider()->updateCollideMesh();
}

void AffectRing::fadeTo(float alpha) {
    affectCollider()->setColor(m_sweepColor.withAlpha(alpha));
}

} // namespace zel
