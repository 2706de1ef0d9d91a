/*
 * Builds, rescales, restores and resets the record of one enemy. The `Create` overloads end in one
 * that checks the config row, takes a record from the pool and runs `Init`, which fills in
 * identity, rewards, attributes and skills before the record joins the level's list. Resuming a
 * battle and refreshing the ratio work on the attributes that `Init` made, so they must come after
 * it. `Clear` releases those attributes and puts the fields back to their starting values for the
 * next use.
 */
#include "zel/battle/core/enemies/enemy_data.h"

#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/attributes/skill_attr_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/constants/battle_constants.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/enemies/group_data.h"
#include "zel/battle/core/enemies/level_data.h"
#include "zel/battle/core/record_handles.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/config/aot_battle_config_util.h"
#include "zel/config/rows/monster_attr_ratio.h"
#include "zel/platform/engine/random.h"

#include <algorithm>
#include <utility>

namespace zel {
namespace {

using cfg::battle::AttributeType;
using cfg::battle::Monster;
using cfg::battle::MonsterAttrRatio;
using cfg::battle::MonsterType;

/// Skills up to this range are melee skills, whose reach is only ever lengthened.
constexpr int kMeleeRange = 20;

// Takes a pointer so that it can also filter `DeadCall_Ref`, whose entries may be null. The style
// is checked because `style()` dereferences it.
bool canSpawn(const Monster* monster) {
    return monster != nullptr && monster->Type_Ref != nullptr;
}

// The first entry of the kind counts, and a kind that the row does not list gives 0.
int configuredValue(const Monster& monster, AttributeType kind) {
    const auto entry = std::ranges::find(monster.Attr, kind, &cfg::battle::BaseAttr::Attr);
    return entry != monster.Attr.end() ? entry->Value : 0;
}

// The gain is added to a factor of one, and the fraction is cut off: 101 with a gain of 2500 is
// 1.25 * 101 = 126.25, so 126.
int scaledBy(int value, int gainInTenThousandths) {
    return truncateToInt((1.0F + tenThousandthsToFraction(gainInTenThousandths)) * toFloat(value));
}

// The offset is drawn in tenths. A melee range of 20 with a draw of 150 gives 35, while a range of
// 100 with a draw of -50 gives 95.
float drawReach(int skillRange) {
    const int tenths = skillRange <= kMeleeRange ? Random::range(0, 300) : Random::range(-200, 200);
    return toFloat(skillRange) + toFloat(tenths) / 10.0F;
}

} // namespace

Ref<EnemyData> EnemyData::Create(const EnemySpawnData& spawn) {
    return Create(*spawn.GroupData, spawn.EnemyId, toFloat(spawn.Exp), spawn.Coin, spawn.Gold,
                  spawn.StartTime);
}

Ref<EnemyData> EnemyData::Create(GroupData& group, int monsterId, float rewardExp, float rewardCoin,
                                 float rewardGold, float appearTime) {
    const Monster* const monster = AotBattleConfigUtil::getEnemyConfig(monsterId);
    return monster != nullptr
               ? Create(group, *monster, rewardExp, rewardCoin, rewardGold, appearTime)
               : nullptr;
}

Ref<EnemyData> EnemyData::Create(GroupData& group, const Monster& monster, float rewardExp,
                                 float rewardCoin, float rewardGold, float appearTime) {
    // This has to precede `Init`, which reads the style and takes an enemy index.
    if (!canSpawn(&monster)) {
        return nullptr;
    }
    const auto enemy = ReferencePool::acquire<EnemyData>();
    enemy->Init(group, monster, rewardExp, rewardCoin, rewardGold, appearTime);
    return enemy;
}

void EnemyData::Init(GroupData& group, const Monster& monster, float rewardExp, float rewardCoin,
                     float rewardGold, float appearTime) {
    InitBase();
    m_groupData = group;
    indexId(BattleAOT::DefenceData().getEnemyIndex());
    m_groupId = group.groupId();
    m_waveId = deref(group.waveData()).GetWaveId();
    // `row()` and `style()` work only from here on, and the prefab path, the attributes, the boss
    // test, the dead calls and the skills below all read them.
    m_enemyConfig = &monster;
    m_enemyId = monster.Id;
    exp = rewardExp;
    coin = rewardCoin;
    gold = rewardGold;
    startTime = appearTime;
    appendFormatted(m_prefabPath, BattleConstants::Prefab::Enemy, styleId(), styleId());
    attributes(AttributesData::Create(cfg::battle::AttributerType::Enemy, style().Attr));

    // A boss stands at x 0 and does not ask for a position within the group's spawn area.
    const int appearX = isBoss() ? 0 : ILevelData::getAppearPositionX(group.spawnAreaRange());
    appearPosition = {toFloat(appearX), 0.0F, toFloat(BattleConstants::EnemySpawnZ)};

    // Must follow the assignment of the rewards above, since it moves them out of the enemy's own
    // fields.
    handRewardsToDeadCall();
    setScaledBases(ILevelData::attrRatioMap().valueOr(m_enemyId));
    (*attributes())[AttributeType::InPercentageDamage].SetBase(
        configuredValue(monster, AttributeType::InPercentageDamage));
    setMinimums();
    learnSkills();
    initSkillEventMap(skillEvents());
    // Entered last, so the list receives a record whose attributes and skills are already set.
    ILevelData::addEnemy(this);
}

void EnemyData::handRewardsToDeadCall() {
    m_deadCall.clear();
    std::ranges::copy_if(row().DeadCall_Ref, std::back_inserter(m_deadCall), canSpawn);
    // Tested after the filter: if no listed monster can spawn, the enemy keeps its own rewards.
    // Otherwise an `exp` of 50 becomes 0 and `deadCallTotalExp` becomes 50, so the reward is not
    // counted twice.
    if (!m_deadCall.empty()) {
        deadCallTotalExp = std::exchange(exp, 0.0F);
        deadCallTotalCoin = std::exchange(coin, 0.0F);
        deadCallTotalGold = std::exchange(gold, 0.0F);
    }
}

// Starts from the configured values, not the current bases, so applying a ratio repeatedly does
// not compound it. Null leaves the configured values unscaled.
void EnemyData::setScaledBases(const MonsterAttrRatio* ratio) {
    int health = configuredValue(row(), AttributeType::MaxHealthPoint);
    int attack = configuredValue(row(), AttributeType::Attack);
    if (ratio != nullptr) {
        health = scaledBy(health, ratio->MaxHealthPointGain);
        attack = scaledBy(attack, ratio->AttackGain);
    }
    setBases(health, attack);
}

void EnemyData::setBases(int health, int attack) {
    AttributesData& own = *attributes();
    own[AttributeType::HealthPoint].SetBase(health);
    own[AttributeType::MaxHealthPoint].SetBase(health);
    own[AttributeType::Attack].SetBase(attack);
}

void EnemyData::setMinimums() {
    attributes()->SetMinLimit(AttributeType::Attack, AotBattleConfigUtil::MonsterAtkMin());
    attributes()->SetMinLimit(AttributeType::MoveSpeed, AotBattleConfigUtil::MonsterSpeedMin());
}

void EnemyData::learnSkills() {
    m_skillList.clear();
    for (const cfg::battle::Skill* const skillRow : style().SkillId_Ref) {
        if (skillRow != nullptr) {
            const Ref<SkillData> skill = getSkillData(*skillRow, triggerQueue());
            m_skillList.push_back(skill);
            const int range =
                skill->attributes()->getAttrIntValue(cfg::battle::AttrSkillType::Range);
            // Each skill gets its own draw and the smallest wins: reaches of 35 and 95 leave 35.
            // The starting value stays if there is no skill.
            attackRange = std::min(attackRange, drawReach(range));
        }
    }
}

// Takes only the position and the health from the saved state. The ratio applies to the maximum
// that the record has now, with the fraction cut off: 0.5 of 301 gives 150.
void EnemyData::resumeBattleState(const EnemyBattleState& state) {
    appearPosition = {toFloat(state.psoitionX), 0.0F, toFloat(state.positionZ)};
    AttributesData& own = *attributes();
    const int maxHealth = own[AttributeType::MaxHealthPoint].value();
    own[AttributeType::HealthPoint].SetBase(truncateToInt(state.healthRatio * toFloat(maxHealth)));
}

void EnemyData::refreshAttrRatio(const MonsterAttrRatio* ratio) {
    if (ratio == nullptr) {
        return;
    }
    setScaledBases(ratio);
    setMinimums();
    AttributesData& own = *attributes();
    const int maxHealth = own[AttributeType::MaxHealthPoint].value();
    // Replaces the health base that `setScaledBases` has just set, so that the enemy is full even
    // where gains move the maximum away from its base.
    own[AttributeType::HealthPoint].SetBase(maxHealth);
}

void EnemyData::initDebugData() {
    constexpr int kHealth = 10000;
    constexpr int kAttack = 100;
    setBases(kHealth, kAttack);
}

void EnemyData::removeCardGain() {
    if (!isActive()) {
        return;
    }
    AttributesData& own = *attributes();
    // The keys are copied first because removing a gain inside the loop could change the
    // dictionary while it is being walked.
    std::vector<std::string> cardKeys;
    for (const auto& [key, text] : own.gainDict()) {
        if (contains(key, "CardGain")) {
            cardKeys.emplace_back(key);
        }
    }
    for (const std::string& key : cardKeys) {
        own.RemoveGainAttr(key);
    }
}

bool EnemyData::isImmuneStatus(cfg::battle::StatusType status) const {
    // `None` is never immune, even if the style's row lists it.
    return status != cfg::battle::StatusType::None &&
           std::ranges::find(statusImmunity(), status) != statusImmunity().end();
}

cfg::battle::AttributerType EnemyData::attributerType() const {
    return cfg::battle::AttributerType::Enemy;
}

bool EnemyData::isElite() const {
    return monsterType() == MonsterType::Elite;
}

bool EnemyData::isBoss() const {
    return monsterType() == MonsterType::Boss;
}

bool EnemyData::isEliteOrBoss() const {
    return monsterType() == MonsterType::Elite || monsterType() == MonsterType::Boss;
}

void EnemyData::Clear() {
    AEnemyData::Clear();
    m_groupData = nullptr;
    m_enemyConfig = nullptr;
    m_groupId = 0;
    m_waveId = 0;
    m_enemyId = 0;
    isPreCreate = false;
    exp = coin = gold = 0.0F;
    deadCallTotalExp = deadCallTotalCoin = deadCallTotalGold = 0.0F;
    m_blockDamageCount = 0;
    startTime = 0.0F;
    // `learnSkills` only ever lowers this value, so a short range left over from an earlier use
    // would carry on into the next enemy.
    attackRange = kRangeWithoutSkills;
    appearPosition = {};
    m_skillList.clear();
    m_deadCall.clear();
    // The local reference keeps the container reachable after the record has let go of it, so that
    // it can still be released.
    Ref<AttributesData> container = attributes();
    attributes(nullptr);
    releaseOwned(container);
}

} // namespace zel
