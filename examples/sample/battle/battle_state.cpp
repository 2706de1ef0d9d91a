/*
 * Keeps the cards, kills and trap positions of a running battle, and answers the core's questions
 * about them. Cards come in through `addCard`, are held by card id, and count as picked only while
 * their count is above zero. `Clear` gives them back to the reference pool and empties the books.
 */
#include "sample/battle/battle_state.h"

#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/gains/card_data.h"
#include "zel/battle/core/gains/gain_data.h"

#include <algorithm>

namespace zel::sample {

void BattleState::addCard(const Ref<CardData>& card) {
    if (!m_cards.insert(card->cardId(), card)) {
        throw ArgumentError("The battle has that card already.");
    }
}

void BattleState::applyCardGains(AttributerData& unit) {
    for (const auto& [id, card] : m_cards) {
        if (card && card->count() > 0 && card->gainData()) {
            unit.applyAttributerGain(*card->gainData());
        }
    }
}

void BattleState::Clear() {
    for (const auto& [id, card] : m_cards) {
        if (card) {
            // Must come before the map is cleared, which drops the references needed to release
            // the cards.
            ReferencePool::release(*card);
        }
    }
    m_cards.clear();
    m_kills.clear();
    m_trapPositions.clear();
    savedTriggerCounts.clear();
    damageByAttributerId.clear();
    enemyHealing = 0;
    summonedEnemyCount = 0;
}

void BattleState::addKillEnemy(int enemyStyleId, int attributerId) {
    getAttributerKillData(attributerId).addKill(enemyStyleId);
}

AttributerKillData& BattleState::getAttributerKillData(int attributerId) {
    // A new id gets a null entry here, which is filled at once. Even a mere query therefore
    // creates a record, and the caller always gets a valid one.
    std::unique_ptr<AttributerKillData>& kills = m_kills[attributerId];
    if (!kills) {
        kills = std::make_unique<AttributerKillData>(attributerId);
    }
    return *kills;
}

Ref<CardData> BattleState::getCardDataByEventId(int eventId) {
    for (const auto& [id, card] : m_cards) {
        if (card && card->hasEvent() && card->targetId() == eventId) {
            return card;
        }
    }
    return nullptr;
}

bool BattleState::tryGetSavedEventTriggerCount(int eventId, int& triggerCount) {
    // The returned flag, not the count, tells a saved 0 from an id that was never saved.
    triggerCount = savedTriggerCounts.valueOr(eventId);
    return savedTriggerCounts.contains(eventId);
}

bool BattleState::isCardUnlocked(int cardId) {
    const Ref<CardData> card = m_cards.valueOr(cardId);
    return card && card->count() > 0;
}

void BattleState::checkTrapPos(float trapPosX) {
    // Compares floats exactly and removes one match at most: taking 2.5 from {2.5, 4, 2.5} leaves
    // {4, 2.5}.
    const auto trap = std::find(m_trapPositions.begin(), m_trapPositions.end(), trapPosX);
    if (trap != m_trapPositions.end()) {
        m_trapPositions.erase(trap);
    }
}

void BattleState::applyEnemyCardGain(EnemyData& enemyData) {
    applyCardGains(enemyData);
}

} // namespace zel::sample
