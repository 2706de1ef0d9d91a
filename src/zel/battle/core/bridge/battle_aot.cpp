/*
 * Keeps the battle core's link to the logic module in one engine-local record: the bridge and two
 * replaceable helpers. The accessors fetch the bridge from that record, ask it for one object and
 * turn the pointer into a reference, so nothing is cached here between calls. Building the record
 * also points the service layer at the same bridge, so both follow a later change of it.
 */
#include "zel/battle/core/bridge/battle_aot.h"

#include "zel/battle/core/bridge/default_battle_audio_helper.h"
#include "zel/battle/core/bridge/default_defence_constants_helper.h"
#include "zel/platform/engine/engine_local.h"

namespace zel {

namespace {

struct Fields {
    Fields() {
        // The function looks the bridge up on each call instead of capturing it, because the
        // bridge is still empty while this constructor runs.
        ServiceBridge::source() = []() -> IServiceBridge* { return BattleAOT::Bridge().get(); };
    }

    Ref<IAOTBridge> bridge;
    std::shared_ptr<IDefenceConstantsHelper> constantsHelper =
        std::make_shared<DefaultDefenceConstantsHelper>();
    std::shared_ptr<IBattleAudioHelper> audioHelper = std::make_shared<DefaultBattleAudioHelper>();
};

EngineLocal<Fields> fields;

} // namespace

// Returns the stored slot itself, so assigning to the result changes the bridge for every later
// accessor call.
Ref<IAOTBridge>& BattleAOT::Bridge() {
    return fields->bridge;
}

std::shared_ptr<IDefenceConstantsHelper>& BattleAOT::DefenceConstantsHelper() {
    return fields->constantsHelper;
}

std::shared_ptr<IBattleAudioHelper>& BattleAOT::AudioHelper() {
    return fields->audioHelper;
}

// Two things can be missing here, the bridge and its answer; `deref` covers the second. The
// accessors below follow the same pattern.
IConfigManager& BattleAOT::ConfigManager() {
    return deref(Bridge()->GetConfigManager());
}

ILanguageMgr& BattleAOT::LanguageMgr() {
    return deref(Bridge()->GetLanguageMgr());
}

ADefenceDebugData& BattleAOT::DefenceDebugData() {
    return deref(Bridge()->GetDefenceDebugData());
}

ADefenceData& BattleAOT::DefenceData() {
    return deref(Bridge()->GetDefenceData());
}

ADefencerData& BattleAOT::DefencerData() {
    return deref(Bridge()->GetDefencerData());
}

AHeroData& BattleAOT::HeroData() {
    return deref(Bridge()->GetHeroData());
}

IDefencePlayerData& BattleAOT::DefencePlayerData() {
    return deref(Bridge()->GetDefencePlayerData());
}

IHallData& BattleAOT::HallData() {
    return deref(Bridge()->GetHallData());
}

IDefenceLayer& BattleAOT::DefenceLayer() {
    return deref(Bridge()->GetDefenceLayer());
}

IDefenceUILayer& BattleAOT::DefenceUILayer() {
    return deref(Bridge()->GetDefenceUILayer());
}

IDefenceSkillLogic& BattleAOT::DefenceSkillLogic() {
    return deref(Bridge()->GetDefenceSkillLogic());
}

IDefenceOutEnemyLogic& BattleAOT::DefenceOutEnemyLogic() {
    return deref(Bridge()->GetDefenceOutEnemyLogic());
}

IEnemyEventListener& BattleAOT::EnemyEventListener() {
    return deref(Bridge()->GetEnemyEventListener());
}

IEnemyRandom& BattleAOT::EnemyRandom() {
    return deref(Bridge()->GetEnemyRandom());
}

// Skips `deref` because null is a valid answer here, but the bridge itself must still be set.
ICustomPursuitEnemySelector* BattleAOT::CustomPursuitEnemySelector() {
    return Bridge()->GetCustomPursuitEnemySelector();
}

// Tests the bridge before using it, so a missing bridge and a missing battle both come out as null
// instead of an exception.
ADefenceData* BattleAOT::findDefenceData() {
    return Bridge() ? Bridge()->GetDefenceData() : nullptr;
}

} // namespace zel
