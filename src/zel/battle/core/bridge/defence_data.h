#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ref.h"
#include "zel/battle/core/bridge/base_data.h"
#include "zel/battle/core/fwd.h"
#include "zel/config/enums/unit_enums.h"

#include <vector>

namespace zel {

/// Bonuses that last the whole battle.
class IkernelBuffData {
public:
    virtual ~IkernelBuffData() = default;

    /// A signed fraction p: skills of a unit of that element cool down for (1 + p) times as long.
    [[nodiscard]] virtual float
    getElementalSkillReducePercent(cfg::battle::ElementalType elementType) = 0;
};

/// The logic module's state of the running battle.
class ADefenceData : public BaseData {
public:
    /// While false, enemies and effects stand still.
    [[nodiscard]] virtual bool checkIsGameRunning() = 0;

    /// True while a saved battle is being restored.
    [[nodiscard]] virtual bool checkIsResume() = 0;

    virtual void addKillEnemy(int enemyStyleId, int attributerId) = 0;

    /// There is a record for every id.
    [[nodiscard]] virtual AttributerKillData& getAttributerKillData(int attributerId) = 0;

    /// Null when no card carries the event.
    [[nodiscard]] virtual Ref<CardData> getCardDataByEventId(int eventId) = 0;

    /// True, with the count, when a restored battle has one for the event.
    [[nodiscard]] virtual bool tryGetSavedEventTriggerCount(int eventId, int& triggerCount) = 0;

    /// By card id.
    [[nodiscard]] virtual const OrderedMap<int, Ref<CardData>>& getAllCardMap() = 0;
    [[nodiscard]] virtual bool isCardUnlocked(int cardId) = 0;
    [[nodiscard]] virtual IkernelBuffData& getKernelBuffData() = 0;

    /// The world x of every mine: the same list on every call, to which skills append.
    [[nodiscard]] virtual std::vector<float>& getTrapPosList() = 0;

    /// The trap at that x has gone off.
    virtual void checkTrapPos(float trapPosX) = 0;

    /// An enemy lost that much health to the unit with that attributer id.
    virtual void updateDamage(int id, int damageValue) = 0;

    /// A fresh index id on every call.
    [[nodiscard]] virtual int getEnemyIndex() = 0;
    [[nodiscard]] virtual int getStageId() = 0;

    /// An enemy regained that much health.
    virtual void addEnemyAllHp(int hp) = 0;

    /// An enemy has summoned this one, which is about to be queued for the field.
    virtual void AddSpawnEnemyData(EnemyData& enemyData) = 0;

    /// The enemy has just turned active, and is to get the gains of the player's cards.
    virtual void applyEnemyCardGain(EnemyData& enemyData) = 0;
};

} // namespace zel
