#pragma once

#include "zel/battle/core/bridge/base_data.h"
#include "zel/battle/core/fwd.h"

namespace zel {

/// The logic module's switches for trying out a battle.
class ADefenceDebugData : public BaseData {
public:
    /// While on, `isSkillEventUnlock` alone unlocks the defenders' events, and a card that is
    /// picked past its limit starts again from 0. The other switches are the module's own.
    bool isBattleDebug = false;
    bool isOpenWeaponTest = false;
    bool isOpenHeroTest = false;
    bool isOpenDefencerTest = false;
    bool isOpenEnemyTest = false;
    bool isCloseHeroNormal = false;
    bool isCloseWeaponNormal = false;

    [[nodiscard]] virtual bool isSkillEventUnlock(int eventId) = 0;

    // Each new event record of a defender is announced once.
    virtual void addWeaponEvent(EventData& eventData) = 0;
    virtual void addDefencerEvent(EventData& eventData) = 0;
    virtual void addHeroEvent(EventData& eventData) = 0;
};

} // namespace zel
