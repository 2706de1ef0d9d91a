/*
 * Tracks how often a card was picked and passes each change on. Changes to the count go through
 * `setCardNumber`, which updates the gain's stacks and then lets the weapons test their events.
 * The config row is held by pointer, so it must outlive the card's use.
 */
#include "zel/battle/core/gains/card_data.h"

#include "zel/base/format.h"
#include "zel/battle/core/attributers/a_weapon_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_debug_data.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/record_handles.h"
#include "zel/config/aot_battle_config_util.h"
#include "zel/services/text/i_language_mgr.h"

namespace zel {

using cfg::battle::TargetType;

Ref<CardData> CardData::Create(const cfg::battle::CardPool& row, int curNumber) {
    const auto card = ReferencePool::acquire<CardData>();
    card->m_cardCfg = &row;
    card->m_count = curNumber;
    if (card->hasGain()) {
        if (const auto* const gainRow = AotBattleConfigUtil::getSkillGain(row.TargetId)) {
            // The card's id serves as the mark, so two cards that share one gain row get different
            // tags and do not replace each other's modifiers.
            card->m_gainData = GainData::Create(*gainRow, GainType::Card, row.Id);
        }
    }
    return card;
}

void CardData::setCardNumber(int curNumber) {
    // Stored first, because the weapons receive this card and can read its count.
    m_count = curNumber;
    if (m_gainData) {
        m_gainData->setStacks(m_count);
    }
    cardUpdateEventUnlockMap();
}

void CardData::addCardNumber() {
    if (m_count < maxCount()) {
        setCardNumber(m_count + 1);
    } else {
        // With a maximum of 3, a pick at 3 stays at 3, or drops to 0 in battle debug, which takes
        // the gain off its stack-following holders.
        setCardNumber(BattleAOT::DefenceDebugData().isBattleDebug ? 0 : maxCount());
    }
}

void CardData::addWeapon(const Ref<AWeaponData>& weapon) {
    addLiveHandle(m_weaponList, weapon);
}

void CardData::removeWeapon(const Ref<AWeaponData>& weapon) {
    std::erase(m_weaponList, weapon);
}

bool CardData::isWeaponCanUse(int weaponId) const {
    // An attributer id of 0 admits any weapon.
    return attributerId() == weaponId || attributerId() == 0;
}

void CardData::cardUpdateEventUnlockMap() {
    // By index, since each test calls the logic module.
    for (std::size_t index = 0; index < m_weaponList.size(); ++index) {
        if (AWeaponData* const weapon = m_weaponList[index].get()) {
            weapon->cardUpdateEventUnlockMap(*this);
        }
    }
}

bool CardData::hasGain() const {
    return targetType() == TargetType::Gain || targetType() == TargetType::GainBuffGain;
}

std::string CardData::cardDesc() const {
    return BattleAOT::LanguageMgr().getText(desc());
}

std::string CardData::ToString() const {
    return formatText("CardId:{0} Desc:{1}", cardId(), cardDesc());
}

void CardData::Clear() {
    m_cardCfg = nullptr;
    m_weaponList.clear();
    releaseOwned(m_gainData);
    m_count = 0;
}

} // namespace zel
