/*
 * Adds the component types for buffs, bullets, strikes, throws, traps, effects and number nodes to
 * the registry that the caller passes in.
 */
#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/affects/bullets/affect_bullet.h"
#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/affects/numbers/damag_node.h"
#include "zel/battle/affects/strikes/affect_single.h"
#include "zel/battle/affects/strikes/affect_suicide.h"
#include "zel/battle/affects/throws/affect_throw.h"
#include "zel/battle/affects/throws/affect_throw_physics.h"
#include "zel/battle/affects/traps/affect_trap.h"
#include "zel/platform/assets/type_registry.h"

namespace zel {

// The list is written by hand: a new component in these folders is not added by this function
// until it gets a line and an include here.
void registerAffectTypes(TypeRegistry& types) {
    types.addComponent<AffectBuff>();
    types.addComponent<AffectBullet>();
    types.addComponent<AffectSingle>();
    types.addComponent<AffectSuicide>();
    types.addComponent<AffectThrow>();
    types.addComponent<AffectThrowPhysics>();
    types.addComponent<AffectTrap>();
    types.addComponent<BattleEffect>();
    types.addComponent<DamagNode>();
}

} // namespace zel
