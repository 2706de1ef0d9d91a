#pragma once

#include "zel/base/ref.h"
#include "zel/battle/core/fwd.h"
#include "zel/services/bridge/service_bridge.h"

namespace zel {

/// What the logic module gives the battle core: its tables and texts (`IServiceBridge`), the state
/// of the battle, its scene and its logic. The module owns the bridge and all that is behind it.
///
/// The core asks at each use and keeps nothing, so the answers may change between calls. During a
/// battle only the pursuit selector may be null.
class IAOTBridge : public IServiceBridge, public Tracked {
public:
    [[nodiscard]] virtual ADefenceDebugData* GetDefenceDebugData() = 0;
    [[nodiscard]] virtual ADefenceData* GetDefenceData() = 0;
    [[nodiscard]] virtual ADefencerData* GetDefencerData() = 0;
    [[nodiscard]] virtual AHeroData* GetHeroData() = 0;
    [[nodiscard]] virtual IDefencePlayerData* GetDefencePlayerData() = 0;
    [[nodiscard]] virtual IHallData* GetHallData() = 0;
    [[nodiscard]] virtual IDefenceLayer* GetDefenceLayer() = 0;
    [[nodiscard]] virtual IDefenceUILayer* GetDefenceUILayer() = 0;
    [[nodiscard]] virtual IDefenceSkillLogic* GetDefenceSkillLogic() = 0;
    [[nodiscard]] virtual IDefenceOutEnemyLogic* GetDefenceOutEnemyLogic() = 0;
    [[nodiscard]] virtual IEnemyEventListener* GetEnemyEventListener() = 0;
    [[nodiscard]] virtual IEnemyRandom* GetEnemyRandom() = 0;

    /// Null selects the built-in ray pick.
    [[nodiscard]] virtual ICustomPursuitEnemySelector* GetCustomPursuitEnemySelector() = 0;
};

} // namespace zel
