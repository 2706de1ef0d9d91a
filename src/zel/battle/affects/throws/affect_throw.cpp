/*
 * Sends a thrown object from where it stands to its target with two tweens, one for size and one
 * for place. Both run for the same flight time, so it reaches full size as it arrives.
 */
#include "zel/battle/affects/throws/affect_throw.h"

#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/platform/scene/transform.h"

namespace zel {
namespace {

constexpr float kLaunchScale = 0.45F;

} // namespace

void AffectThrow::activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) {
    if (!activateAs(m_affectConfig, owner, std::move(config))) {
        return;
    }
    affectData = m_affectConfig->affectData;

    const Vector3 target = m_affectConfig->targetPosition;
    // At a speed of 1000, a target 500 units away gives 0.5 s.
    const float seconds = m_affectConfig->flightTime(math::distance(position(), target));
    transform().localScale(Vector3(kLaunchScale));
    playTween(Tween::scale(transform(), Vector3(1.0F), seconds).ease(Ease::OutBack));
    playTween(Tween::move(transform(), target, seconds).ease(Ease::OutQuad));
    BattleEffect::clearTrails(sceneObject());
}

} // namespace zel
