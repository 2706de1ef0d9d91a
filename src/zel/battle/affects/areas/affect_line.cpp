/*
 * Hits all gathered enemies, with knockback along the line's heading.
 */
#include "zel/battle/affects/areas/affect_line.h"

namespace zel {

AffectExecuteData AffectLine::executeAffect() {
    return hitAll(gatherEnemies(), {.knockback = Knockback::AlongHeading});
}

} // namespace zel
