#pragma once

#include "zel/battle/core/bridge/aot_bridge.h"

#include <memory>

namespace zel {

/// The battle core's one way to the logic module.
///
/// Each accessor asks the bridge anew, and throws `NullReferenceError` when there is no bridge or
/// its answer is null. Use the result at once: do not keep it across a frame.
class BattleAOT {
public:
    BattleAOT() = delete;

    /// The module sets this before any battle code runs, and keeps the bridge alive.
    [[nodiscard]] static Ref<IAOTBridge>& Bridge();

    // These start as the built-in defaults, and the module may replace them at any time.
    [[nodiscard]] static std::shared_ptr<IDefenceConstantsHelper>& DefenceConstantsHelper();
    [[nodiscard]] static std::shared_ptr<IBattleAudioHelper>& AudioHelper();

    [[nodiscard]] static IConfigManager& ConfigManager();
    [[nodiscard]] static ILanguageMgr& LanguageMgr();
    [[nodiscard]] static ADefenceDebugData& DefenceDebugData();
    [[nodiscard]] static ADefenceData& DefenceData();
    [[nodiscard]] static ADefencerData& DefencerData();
    [[nodiscard]] static AHeroData& HeroData();
    [[nodiscard]] static IDefencePlayerData& DefencePlayerData();
    [[nodiscard]] static IHallData& HallData();
    [[nodiscard]] static IDefenceLayer& DefenceLayer();
    [[nodiscard]] static IDefenceUILayer& DefenceUILayer();
    [[nodiscard]] static IDefenceSkillLogic& DefenceSkillLogic();
    [[nodiscard]] static IDefenceOutEnemyLogic& DefenceOutEnemyLogic();
    [[nodiscard]] static IEnemyEventListener& EnemyEventListener();
    [[nodiscard]] static IEnemyRandom& EnemyRandom();

    /// Null selects the built-in ray pick.
    [[nodiscard]] static ICustomPursuitEnemySelector* CustomPursuitEnemySelector();

    /// `DefenceData` for code that also runs between battles, where it is null.
    [[nodiscard]] static ADefenceData* findDefenceData();
};

} // namespace zel
