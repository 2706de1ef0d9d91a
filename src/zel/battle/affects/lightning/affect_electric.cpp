/*
 * Draws a beam between two enemies and hurts the second directly, without asking the collider. The
 * enemies are copied from the settings at activation, then their positions are read periodically
 * into two stored ends. Each laying derives position, angle and scale from those ends.
 */
#include "zel/battle/affects/lightning/affect_electric.h"

#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/services/math/vector_util.h"

namespace zel {
namespace {

constexpr float kLayPeriod = 0.1F; ///< Engine seconds.

} // namespace

void AffectElectric::savedFields(SavedFields& fields) {
    fields("width", width);
    fields("length", length);
}

void AffectElectric::setUp() {
    startEnemy = settings().startEnemy;
    targetEnemy = settings().targetEnemy;
    // An enemy already released at activation leaves its end here, at the effect's own place.
    m_start = m_end = position();
    updateTarget();
}

void AffectElectric::updateRunning() {
    if (isDueAfter(kLayPeriod)) {
        updateTarget();
    }
}

void AffectElectric::updateTarget() {
    if (startEnemy) {
        m_start = startEnemy->getBodyPosition();
    }
    if (targetEnemy) {
        m_end = targetEnemy->getBodyPosition();
    }

    const float distance = math::distance(m_start, m_end);
    transform().position(m_start);
    heading(VectorUtil::getAngle(m_start, m_end));
    // The collider is only ever drawn: it has no part in the hit.
    if (affectCollider()->enableDrawMesh) {
        resizeCollider({distance, settings().width});
    }

    // With a template of 10 by 100, a width of 20 and a distance of 250 scale the main effect by 2
    // and 2.5.
    const float thickness = settings().width / width;
    scale(mainEffNode(), {distance / length, thickness, 1.0F});
    place(startEffect(), m_start);
    scale(startEffect(), Vector3(thickness));
    place(endEffect(), m_end);
    scale(endEffect(), Vector3(thickness));
}

AffectExecuteData AffectElectric::executeAffect() {
    return hitOnly(targetEnemy, {.onceHitCount = 1});
}

} // namespace zel
