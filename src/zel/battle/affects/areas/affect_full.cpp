/*
 * Hits all gathered enemies at once, with `ForceOnly` knockback.
 */
#include "zel/battle/affects/areas/affect_full.h"

namespace zel {

AffectExecuteData AffectFull::executeAffect() {
    return hitAll(gatherEnemies(), {.knockback = Knockback::ForceOnly});
}

} // namespace zel
