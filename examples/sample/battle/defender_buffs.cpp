/*
 * Decides what a buff does on reaching a defender that may carry one of its id already, and takes
 * it off again when it ends. `add` chooses between starting, stacking and refreshing. `start`
 * takes an object from the pool and hands it the unit's `removeBuff` as a callback, which leads
 * back to `remove`.
 */
#include "sample/battle/defender_buffs.h"

#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/units/attributer.h"
#include "zel/services/resources/ui_util.h"

#include <algorithm>

namespace zel::sample {

void DefenderBuffs::add(const Ref<BuffData>& record, const Life<Attributer>& source) {
    using enum cfg::battle::BuffOverrideType;
    const auto type = record->buffOverrideType();
    if (type == None || !m_unit->isActive()) {
        return;
    }
    const auto present = std::ranges::find_if(m_carried, [&](const Carried& carried) {
        return carried.buff->buffId() == record->buffId();
    });
    // An independent buff starts anew even beside one of its id, so `m_carried` can hold an id
    // more than once.
    if (type == Independent || present == m_carried.end()) {
        start(record, source);
    } else if (type == Stacking) {
        present->buff->stackingBuff();
    } else {
        present->buff->refreshBuff();
    }
}

void DefenderBuffs::start(const Ref<BuffData>& record, const Life<Attributer>& source) {
    const Ref<AffectBuff> buff = UiUtil::outPoolAndSetParent<AffectBuff>(
        BattleConstants::Prefab::AffectBuff, m_unit->buffList);
    // Entered before `activeBuff`, so that a buff which ends during that call is found by
    // `remove`. The null record marks it as not yet counted in.
    m_carried.push_back({buff, nullptr});
    buff->activeBuff(record, source, m_unit, {m_unit, &Attributer::removeBuff});

    // It may have ended already, and its object may even serve another buff by now.
    const auto started = std::ranges::find(m_carried, buff, &Carried::buff);
    if (started != m_carried.end() && !started->record && record) {
        started->record = record;
        m_unit->attributerData()->addBuff(*record, buff->indexId);
    }
}

void DefenderBuffs::remove(AffectBuff& buff) {
    const auto ended = std::ranges::find(m_carried, Ref(&buff), &Carried::buff);
    if (ended == m_carried.end()) {
        return;
    }
    if (const Ref<AttributerData>& unitRecord = m_unit->attributerData()) {
        unitRecord->removeBuff(ended->record);
    }
    // Erased before the object returns to the pool, so that its next use cannot match this old
    // entry.
    m_carried.erase(ended);
    buff.enterPool();
}

} // namespace zel::sample
