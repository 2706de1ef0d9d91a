/*
 * Puts buffs on the enemy, stacks or refreshes them and takes them off, keeping the list m_buffs,
 * the enemy's record and the pooled buff objects in step. A new buff goes through createBuff and
 * startBuff and is listed only after it has survived its own start; until then it waits in
 * m_startingBuffs. On removal the entry leaves the list before the buff object returns to the
 * pool, and countOut undoes its part in the record. Buff callbacks can end the enemy, so
 * createBuff and takeBuffOff hold a Life and test it before they go on.
 */
#include "zel/base/format.h"
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/affects/buffs/debuff_time.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/attributes/buff_attr_data.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/services/resources/ui_util.h"

#include <algorithm>

namespace zel {

using cfg::battle::BuffOverrideType;

namespace {

constexpr int kSprintBuffId = 3410231;
constexpr float kBuffSpacing = 20.0F;

// One string is reused for each name, so its storage is kept between buffs.
EngineLocal<std::string> BuffNameBuilder;

void nameAfterIds(AffectBuff& buff, int buffId) {
    std::string& name = *BuffNameBuilder;
    name.clear();
    appendFormatted(name, "Buff_{0}_{1}", buffId, buff.indexId);
    buff.sceneObject().name(name);
}

void returnToPool(const Ref<AffectBuff>& buff) {
    if (buff) {
        buff->enterPool();
    }
}

/// Ends a buff without its end callback.
void dismiss(const Ref<AffectBuff>& buff, bool raisesEndEvent = false) {
    if (buff) {
        buff->removeBuff();
    }
    if (buff && raisesEndEvent) {
        buff->checkAuraBuffEndEvent();
    }
    returnToPool(buff);
}

// Immunity to control counts only against control buffs, while immunity to a status goes by the
// buff's status type; either one is enough.
bool isImmune(const EnemyData& enemy, const BuffData& buff) {
    return (enemy.isImmuneControl() && buff.isControlBuff()) ||
           enemy.isImmuneStatus(buff.statusType());
}

/// True for a timed debuff of which the enemy's resistances leave nothing.
bool isFullyResisted(const EnemyData& enemy, const BuffData& buff, const Life<Attributer>& source) {
    const float duration =
        buff.attributes()->getAttrFloatValue(cfg::battle::AttrBuffType::Duration);
    // Helpful buffs and debuffs without a positive duration are not subject to resistance here.
    if (!buff.isDebuff() || duration <= 0.0F) {
        return false;
    }
    // The remaining time depends on the caster's attributes too, so without a living caster that
    // has data the debuff counts as not resisted.
    const AttributerData* const caster = source ? source->attributerData().get() : nullptr;
    return caster != nullptr && debuffTime(duration, buff.statusType(), *caster->attributes(),
                                           *enemy.attributes()) <= 0.0F;
}

} // namespace

// Asked before a buff is added and again after it has started, since the start may have changed
// the answer.
bool EnemyNode::acceptsBuffs() const {
    return m_isActive && !isDeath && m_enemyData;
}

// The id is opened and the sprint flag set before the immunity tests, so both happen even when the
// buff itself is then refused. The flag is only switched on here; adding another buff leaves it as
// it was.
void EnemyNode::addBuff(Ref<BuffData> buffData, Life<Attributer> source) {
    if (!acceptsBuffs()) {
        return;
    }
    const int buffId = buffData->buffId();
    m_buffs.open(buffId);
    isSprinting = isSprinting || buffId == kSprintBuffId;
    if (isImmune(*m_enemyData, *buffData) || isFullyResisted(*m_enemyData, *buffData, source)) {
        return;
    }

    const EnemyBuffList::Entry* const present = m_buffs.first(buffId);
    // Independent creates a further instance each time. Stacking and Overriding act on the first
    // instance and create one only if there is none, so three adds of a stacking buff that stays
    // on give one entry and two calls of stackingBuff. None adds nothing.
    switch (buffData->buffOverrideType()) {
    case BuffOverrideType::Independent:
        return createBuff(buffData, source);
    case BuffOverrideType::Stacking:
        return present != nullptr ? present->buff->stackingBuff() : createBuff(buffData, source);
    case BuffOverrideType::Overriding:
        return present != nullptr ? present->buff->refreshBuff() : createBuff(buffData, source);
    case BuffOverrideType::None:
        return;
    }
}

void EnemyNode::createBuff(Ref<BuffData> buffData, Life<Attributer> source) {
    const Life<EnemyNode> life(this);
    const Ref<AffectBuff> buff = startBuff(buffData, source);
    if (!buff) {
        return;
    }
    // Its first tick or its start event may have been the end of the enemy, or of the caster.
    if (!life || !acceptsBuffs() || !buffData || !buff->isActive) {
        // Neither the list nor the record knows the buff yet, so ending it and handing it back is
        // enough and countOut is not needed.
        dismiss(buff);
        return;
    }
    nameAfterIds(*buff, buffData->buffId());
    // The index id is copied into the entry because countOut may run when the buff object is
    // already back in the pool.
    m_buffs.add({.buffId = buffData->buffId(),
                 .buff = buff,
                 .record = buffData,
                 .indexId = buff->indexId,
                 .isStacking = buffData->isStackingBuff(),
                 .isControl = buffData->isControlBuff()});
    // countOut later passes the same index id to the record to undo this.
    m_enemyData->addBuff(*buffData, buff->indexId);
    sortBuffList();
}

// Returns null if the buff was removed during its own start. If activation throws, the buff is
// dismissed and the exception goes on to the caller.
Ref<AffectBuff> EnemyNode::startBuff(const Ref<BuffData>& buffData,
                                     const Life<Attributer>& source) {
    const Ref<AffectBuff> buff =
        UiUtil::outPoolAndSetParent<AffectBuff>(BattleConstants::Prefab::AffectBuff, buffList);
    // The starting buffs form a stack: a buff that starts another one during its activation finds
    // its own slot on top again once the inner start has finished.
    const auto finishStarting = [this] {
        const Ref<AffectBuff> survivor = m_startingBuffs.back();
        m_startingBuffs.pop_back();
        return survivor;
    };
    // Pushed before activation, so that a removeBuff call made during the start can find the buff
    // and clear its slot.
    m_startingBuffs.push_back(buff);
    try {
        buff->activeBuff(buffData, source, Life<Attributer>(this),
                         {static_cast<Attributer*>(this), &Attributer::removeBuff});
    } catch (...) {
        // If removeBuff has already cleared the slot, this gets null and does nothing, so the buff
        // is not pooled twice.
        dismiss(finishStarting());
        throw;
    }
    return finishStarting();
}

// The callback that startBuff gives each buff. A listed buff is counted out of the record; one
// still starting has only its slot cleared, as the record has not heard of it.
void EnemyNode::removeBuff(AffectBuff& affectBuff) {
    const Ref<AffectBuff> buff(affectBuff);
    if (const auto entry = m_buffs.take(buff)) {
        countOut(*entry);
    } else if (const auto starting = std::ranges::find(m_startingBuffs, buff);
               starting != m_startingBuffs.end()) {
        *starting = nullptr;
    } else {
        // A buff in neither place has already been taken off by another path, which also returns
        // it to the pool.
        return;
    }
    returnToPool(buff);
    sortBuffList();
}

void EnemyNode::countOut(const EnemyBuffList::Entry& entry) {
    if (!m_enemyData) {
        return;
    }
    m_enemyData->removeBuff(entry.record, entry.indexId);
    // stackAura files guest records under the buff id, and each of them added a gain of its own
    // that has to be taken back as well.
    while (const auto guest = m_buffs.takeGuestRecord(entry.buffId)) {
        m_enemyData->removeBuffGain(*guest);
    }
}

void EnemyNode::removeBuff(Ref<BuffData> buffData, bool isAuraBuff) {
    if (buffData) {
        m_buffs.forEachOf(buffData->buffId(), [&](const EnemyBuffList::Entry& entry) {
            takeBuffOff(entry, isAuraBuff);
        });
    }
}

// The entry leaves the list before the buff is dismissed, so a removeBuff callback raised on the
// way finds nothing and returns. The end callbacks may destroy the enemy, hence the test before
// the record is touched.
void EnemyNode::takeBuffOff(const EnemyBuffList::Entry& entry, bool isAuraBuff) {
    const Life<EnemyNode> life(this);
    m_buffs.take(entry.buff);
    dismiss(entry.buff, isAuraBuff);
    if (life) {
        countOut(entry);
        sortBuffList();
    }
}

// The source is noted even if the buff is then refused. Only auras that do not stack go through
// addBuff, with its immunity tests and sprint flag.
void EnemyNode::addAuraBuff(std::int64_t affectIndexId, Ref<BuffData> buffData,
                            Life<Attributer> source) {
    if (!m_enemyData) {
        return;
    }
    m_buffs.addAuraSource(buffData->buffId(), affectIndexId);
    if (!buffData->isStackingBuff()) {
        addBuff(buffData, source);
    } else if (acceptsBuffs()) {
        stackAura(buffData, source);
    }
}

void EnemyNode::stackAura(const Ref<BuffData>& buffData, const Life<Attributer>& source) {
    const int buffId = buffData->buffId();
    m_buffs.open(buffId);
    const EnemyBuffList::Entry* const present = m_buffs.first(buffId);
    if (present == nullptr) {
        createBuff(buffData, source);
        return;
    }
    // Held by its own reference, because present points into the list and stackingBuff may change
    // that list.
    const Ref<AffectBuff> buff = present->buff;
    // Data other than the first entry's own is remembered as a guest, so that countOut can undo
    // its gain.
    if (present->record != buffData) {
        m_buffs.addGuestRecord(buffId, buffData);
    }
    buff->stackingBuff();
    m_enemyData->applyBuffGain(*buffData, buff->indexId);
}

void EnemyNode::removeAuraBuff(std::int64_t affectIndexId, Ref<BuffData> buffData) {
    if (buffData) {
        removeAuraBuff(affectIndexId, buffData->buffId());
    }
}

// A stacking buff loses one stack per call and goes when none is left: with three stacks, the
// third call takes it off. Any other buff stays until its aura sources are reported over.
void EnemyNode::removeAuraBuff(std::int64_t affectIndexId, int buffId) {
    const bool isAuraOver = m_buffs.removeAuraSource(buffId, affectIndexId);
    m_buffs.forEachOf(buffId, [&](const EnemyBuffList::Entry& entry) {
        if (entry.isStacking ? entry.buff->reduceBuffStacking() <= 0 : isAuraOver) {
            takeBuffOff(entry, true);
        }
    });
}

// Ends each buff without the aura end event and, unlike takeBuffOff, leaves the enemy's record
// alone.
void EnemyNode::removeAllBuff() {
    m_buffs.forEach([this](const EnemyBuffList::Entry& entry) {
        m_buffs.take(entry.buff);
        dismiss(entry.buff);
    });
    m_buffs.clear();
    recycleInfoNode();
    updateAttributesInfo();
}

void EnemyNode::shakeOffControl() {
    m_enemyData->removeControlBuff();
    m_buffs.forgetControlRecords();
}

void EnemyNode::triggerBuffEffectDeath() {
    m_buffs.forEach([](const EnemyBuffList::Entry& entry) {
        if (entry.buff) {
            entry.buff->targetAttributerDie();
        }
    });
}

// Spaces the buff objects by their order under buffList, at y = 0, 20, 40 and so on. A missing
// buffList skips the loop, but the attribute info is still updated.
void EnemyNode::sortBuffList() {
    for (int index = 0; buffList && index < buffList->childCount(); ++index) {
        buffList->child(index).localPosition({0.0F, kBuffSpacing * toFloat(index), 0.0F});
    }
    updateAttributesInfo();
}

void EnemyNode::addFrontBuffEffect(BattleEffect& effect) {
    effect.transform().setParent(effectFrontNode, false);
}

void EnemyNode::addBackBuffEffect(BattleEffect& effect) {
    effect.transform().setParent(effectBackNode, false);
}

Ref<BattleEffect> EnemyNode::addFrontBuffEffect(std::string_view path) {
    return UiUtil::outPoolAndSetParent<BattleEffect>(path, effectFrontNode);
}

Ref<BattleEffect> EnemyNode::addBackBuffEffect(std::string_view path) {
    return UiUtil::outPoolAndSetParent<BattleEffect>(path, effectBackNode);
}

} // namespace zel
