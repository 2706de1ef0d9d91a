/*
 * Reads the debug switches from the local settings into one object and answers each query from
 * there. The six values are read together, so they stay as they were when that object was built,
 * whatever the store holds later.
 */
#include "zel/battle/core/constants/battle_settings.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/storage/settings_store.h"

namespace zel::Battle {

namespace {

bool isSwitchedOn(std::string_view key) {
    // Outside the editor the test stops before the store is read. A stored 2 counts as off, just
    // like 0.
    return Host::current().isEditor && SettingsStore::getInt(key) == 1;
}

struct Switches {
    bool isDebug = isSwitchedOn("ShowDebugInfo");
    bool isShowLevelInfo = isSwitchedOn("ShowLevelInfo");
    bool isShowEnemyHealth = isSwitchedOn("ShowEnemyHealth");
    bool isShowBuffInfo = isSwitchedOn("ShowBuffInfo");
    bool isShowEnemyInfo = isSwitchedOn("ShowEnemyInfo");
    bool isDefenceTest = isSwitchedOn("DefenceTest");
};

EngineLocal<Switches> switches;

} // namespace

bool BattleSettings::IsDebug() {
    return switches->isDebug;
}

bool BattleSettings::IsShowLevelInfo() {
    return switches->isShowLevelInfo;
}

bool BattleSettings::IsShowEnemyHealth() {
    return switches->isShowEnemyHealth;
}

bool BattleSettings::IsShowBuffInfo() {
    return switches->isShowBuffInfo;
}

bool BattleSettings::IsShowEnemyInfo() {
    return switches->isShowEnemyInfo;
}

bool BattleSettings::IsDefenceTest() {
    return switches->isDefenceTest;
}

} // namespace zel::Battle
