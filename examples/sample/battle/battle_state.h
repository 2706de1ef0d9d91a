#pragma once

#include "zel/battle/core/attributers/attributer_kill_data.h"
#include "zel/battle/core/bridge/defence_data.h"

#include <memory>

namespace zel::sample {

/// The running battle's books: its cards, kills and damage. A saved game would store these.
class BattleState : public ADefenceData, public IkernelBuffData {
public:
    BattleState() { isDataValid(true); }

    /// Takes the card over; `Clear` releases it. Throws `ArgumentError` for a second of its id.
    void addCard(const Ref<CardData>& card);

    /// Offers the unit the gain of every card that has been picked.
    void applyCardGains(AttributerData& unit);

    /// Releases the cards and empties the books.
    void Clear() override;

    bool checkIsGameRunning() override { return isRunning; }
    bool checkIsResume() override { return isResuming; }
    void addKillEnemy(int enemyStyleId, int attributerId) override;
    AttributerKillData& getAttributerKillData(int attributerId) override;
    Ref<CardData> getCardDataByEventId(int eventId) override;
    bool tryGetSavedEventTriggerCount(int eventId, int& triggerCount) override;
    const OrderedMap<int, Ref<CardData>>& getAllCardMap() override { return m_cards; }
    bool isCardUnlocked(int cardId) override;
    IkernelBuffData& getKernelBuffData() override { return *this; }
    std::vector<float>& getTrapPosList() override { return m_trapPositions; }
    void checkTrapPos(float trapPosX) override;
    void updateDamage(int id, int damageValue) override { damageByAttributerId[id] += damageValue; }
    int getEnemyIndex() override { return ++m_lastEnemyIndex; }
    int getStageId() override { return stageId; }
    void addEnemyAllHp(int hp) override { enemyHealing += hp; }
    void AddSpawnEnemyData(EnemyData& /*enemyData*/) override { ++summonedEnemyCount; }
    void applyEnemyCardGain(EnemyData& enemyData) override;

    float getElementalSkillReducePercent(cfg::battle::ElementalType elementType) override {
        return cooldownChanges.valueOr(elementType);
    }

    // What the game sets.
    int stageId = 1;
    bool isRunning = true;
    bool isResuming = false;
    OrderedMap<int, int> savedTriggerCounts;                       ///< By event id.
    OrderedMap<cfg::battle::ElementalType, float> cooldownChanges; ///< -0.2 is a fifth shorter.

    // What the core has reported.
    OrderedMap<int, std::int64_t> damageByAttributerId;
    std::int64_t enemyHealing = 0;
    int summonedEnemyCount = 0;

private:
    OrderedMap<int, Ref<CardData>> m_cards;

    /// Behind pointers, so that a record that was handed out stays put when the map grows.
    OrderedMap<int, std::unique_ptr<AttributerKillData>> m_kills;
    std::vector<float> m_trapPositions;
    int m_lastEnemyIndex = 0;
};

} // namespace zel::sample
