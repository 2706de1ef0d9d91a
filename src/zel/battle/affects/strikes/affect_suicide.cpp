/*
 * Makes the owner take damage equal to its own remaining health, dealt directly, so the returned
 * data is always empty.
 */
#include "zel/battle/affects/strikes/affect_suicide.h"

#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/units/attributer.h"

namespace zel {

void AffectSuicide::activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) {
    if (activateAs(m_affectConfig, owner, std::move(config))) {
        affectData = m_affectConfig->affectData;
        // The owner is its own target, whatever the settings say.
        targetAttributer = owner;
    }
}

AffectExecuteData AffectSuicide::executeAffect() {
    // The owner may be gone by the time of the tick.
    if (!targetAttributer || !targetAttributer->attributerData()) {
        return {};
    }
    affectHitEffect(position());
    DamageData damage = requestDamage(*targetAttributer);
    // Replaces the requested damage value with the current health.
    damage.damageValue = targetAttributer->attributerData()->attributes()->getAttrIntValue(
        cfg::battle::AttributeType::HealthPoint);
    damage.isSuicide = true;
    targetAttributer->takeDamage(attributer, damage);
    return {};
}

} // namespace zel
