/*
 * Lays mines along a row, wave by wave, and then waits until they are done. Each mine claims its x
 * in the battle's list of trap places before it is launched, and in a restored battle that list
 * decides which mines come back.
 */
#include "zel/battle/affects/traps/affect_trap.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/battle/units/skills/emitters/emitter.h"

#include <algorithm>

namespace zel {

using namespace emitter;

namespace {

constexpr float kAheadOfRowLine = 150.0F;

/// Notes the place of a new mine. A battle that is being restored gets back only the mines that it
/// still had.
bool claimPlace(float x) {
    ADefenceData& battle = BattleAOT::DefenceData();
    std::vector<float>& places = battle.getTrapPosList();
    if (battle.checkIsResume()) {
        // The comparison is exact: with 100 and 300 in the list, a mine worked out at 200 is
        // skipped. The list itself is left as it is.
        return std::ranges::find(places, x) != places.end();
    }
    places.push_back(x);
    return true;
}

} // namespace

Routine BaseSkill::commonLandminesSkill() {
    const float z = rowLine() + kAheadOfRowLine;
    const SharedAffectList mines = newAffectList();
    for (int wave = 0; hasWave(*this, wave); ++wave) {
        const int count = affectCount();
        for (int mine = 0; mine < count && canEmit(*this); ++mine) {
            const float x = placeInRow(mine, count);
            if (claimPlace(x)) {
                mines->push_back(launch(*this, on<AffectTrap>(Layer::Ground),
                                        makeConfig<TrapConfig>(*this, {x, 0.0F, z})));
            }
        }
        co_await waitWaveGap(*this);
    }
    co_await waitAllAffectDone(mines);
}

} // namespace zel
