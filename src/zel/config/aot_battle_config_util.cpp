/*
 * Looks up the battle's config rows by id and serves a few constants. Each row getter names its
 * table and a message prefix and leaves the work to one shared lookup, which fetches the table
 * through the service bridge. The constants go through a small cache and reach the table only
 * until a non-zero value is found.
 */
#include "zel/config/aot_battle_config_util.h"

#include "zel/base/numbers.h"
#include "zel/config/config_manager.h"
#include "zel/config/tables.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/services/bridge/service_bridge.h"
#include "zel/services/log/log_util.h"

namespace zel {

using namespace cfg::battle;

namespace {

/// 0 stands for "not read yet", so a constant of 0 is read again each time.
struct CachedConstants {
    int monsterAtkMin = 0;
    int monsterSpeedMin = 0;
    int monsterCreateAudioCd = 0; ///< Milliseconds.
};

// `constinit` rules out a dynamic initialiser, so the cache does not depend on the order in which
// source files are initialised.
constinit EngineLocal<CachedConstants> cachedConstants;

template <class Table>
const Table& table() {
    return ServiceBridge::ConfigManager().GetTable<Table>();
}

template <class Table>
const auto* findRow(std::string_view prefix, int id) {
    const auto* const row = table<Table>().GetOrDefault(id);
    // The text is built only on a miss, so a found row costs no formatting.
    if (row == nullptr) [[unlikely]] {
        LogUtil::Assert(false, formatText("{0}{1} is not exist!", prefix, id), true);
    }
    return row;
}

// The member pointer picks the column and `cached` the slot for it, so a caller must pass two that
// belong to the same constant.
int readOnce(int& cached, int ConstantsBattle::* constant) {
    if (cached == 0) {
        cached = checkedAt(table<TbConstantsBattle>().DataList(), 0).*constant;
    }
    return cached;
}

} // namespace

const SkillGain* AotBattleConfigUtil::getSkillGain(int gainId) {
    return findRow<TbSkillGain>("GainId: ", gainId);
}

const SkillAffect* AotBattleConfigUtil::getAffectConfig(int affectId) {
    return findRow<TbSkillAffect>("AffectId: ", affectId);
}

const SkillProjectileAffect* AotBattleConfigUtil::getBulletConfig(int bulletId) {
    return findRow<TbSkillProjectileAffect>("BulletId: ", bulletId);
}

const Buff* AotBattleConfigUtil::getBuffConfig(int id) {
    return findRow<TbBuff>("BuffId: ", id);
}

const SkillCall* AotBattleConfigUtil::getCallConfig(int id) {
    return findRow<TbSkillCall>("CallId: ", id);
}

const Monster* AotBattleConfigUtil::getEnemyConfig(int enemyId) {
    return findRow<TbMonster>("EnemyId: ", enemyId);
}

const Skill* AotBattleConfigUtil::getSkillConfig(int skillId) {
    return findRow<TbSkill>("SkillId: ", skillId);
}

const SkillEvent* AotBattleConfigUtil::getSkillEventConfig(int eventId) {
    return findRow<TbSkillEvent>("EventId: ", eventId);
}

int AotBattleConfigUtil::getEventUnlockCardId(int eventId) {
    for (const CardPool& card : table<TbCardPool>().DataList()) {
        // The type must match too, as a card of another type may carry the same number as its
        // target.
        if (card.TargetType == TargetType::Event && card.TargetId == eventId) {
            return card.Id;
        }
    }
    return 0;
}

int AotBattleConfigUtil::MonsterAtkMin() {
    return readOnce(cachedConstants->monsterAtkMin, &ConstantsBattle::MonsterAtkMin);
}

int AotBattleConfigUtil::MonsterSpeedMin() {
    return readOnce(cachedConstants->monsterSpeedMin, &ConstantsBattle::MonsterSpeedMin);
}

// The cache keeps whole milliseconds and the conversion runs on each call: 1500 gives 1.5 seconds.
float AotBattleConfigUtil::MonsterCreateAudioCd() {
    return millisecondsToSeconds(
        readOnce(cachedConstants->monsterCreateAudioCd, &ConstantsBattle::MonsterCreateAudioCd));
}

} // namespace zel
