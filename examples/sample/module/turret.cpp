/*
 * Finds the defender on its own scene object at the start, then turns the saved barrel about z
 * towards the defender's aim in each late update.
 */
#include "sample/module/turret.h"

#include "zel/battle/units/attributer.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/services/math/vector_util.h"

namespace zel::sample {

void Turret::savedFields(SavedFields& fields) {
    fields("barrel", m_barrel);
}

void Turret::start() {
    m_defender = sceneObject().getComponent<Attributer>();
}

void Turret::lateUpdate() {
    const Vector3 aim = m_defender->getShootTowardPosition();
    m_barrel->localEulerAngles({0.0F, 0.0F, VectorUtil::getAngle(transform().position(), aim)});
}

} // namespace zel::sample
