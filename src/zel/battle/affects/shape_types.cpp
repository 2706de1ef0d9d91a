/*
 * Makes the shape components known to the type registry, so that they can be handled through it as
 * registered types. One function adds them all to the registry it is given and keeps nothing
 * itself. The headers above supply the class definitions that the template calls name, one header
 * for each registered class.
 */
#include "zel/battle/affects/areas/affect_black_hole.h"
#include "zel/battle/affects/areas/affect_circle.h"
#include "zel/battle/affects/areas/affect_drag.h"
#include "zel/battle/affects/areas/affect_full.h"
#include "zel/battle/affects/areas/affect_halo.h"
#include "zel/battle/affects/areas/affect_line.h"
#include "zel/battle/affects/areas/affect_rectangle.h"
#include "zel/battle/affects/areas/affect_ring.h"
#include "zel/battle/affects/areas/affect_sector.h"
#include "zel/battle/affects/bullets/affect_bullet_area.h"
#include "zel/battle/affects/bullets/affect_bullet_track.h"
#include "zel/battle/affects/lasers/affect_laser.h"
#include "zel/battle/affects/lasers/affect_laser_connect.h"
#include "zel/battle/affects/lasers/affect_laser_diagonal.h"
#include "zel/battle/affects/lasers/affect_laser_once.h"
#include "zel/battle/affects/lasers/affect_laser_track.h"
#include "zel/battle/affects/lightning/affect_chain.h"
#include "zel/battle/affects/lightning/affect_electric.h"
#include "zel/battle/affects/lightning/affect_electric_track.h"
#include "zel/battle/affects/strikes/affect_death.h"
#include "zel/platform/assets/type_registry.h"

namespace zel {

void registerShapeTypes(TypeRegistry& types) {
    // The list is alphabetical and no entry refers to another. A new shape needs both its header
    // above and a line here. `AffectSingle` and `AffectSuicide`, which derive straight from
    // `BaseAffect`, are not among these entries.
    types.addComponent<AffectBlackHole>();
    types.addComponent<AffectBulletArea>();
    types.addComponent<AffectBulletTrack>();
    types.addComponent<AffectChain>();
    types.addComponent<AffectCircle>();
    types.addComponent<AffectDeath>();
    types.addComponent<AffectDrag>();
    types.addComponent<AffectElectric>();
    types.addComponent<AffectElectricTrack>();
    types.addComponent<AffectFull>();
    types.addComponent<AffectHalo>();
    types.addComponent<AffectLaser>();
    types.addComponent<AffectLaserConnect>();
    types.addComponent<AffectLaserDiagonal>();
    types.addComponent<AffectLaserOnce>();
    types.addComponent<AffectLaserTrack>();
    types.addComponent<AffectLine>();
    types.addComponent<AffectRectangle>();
    types.addComponent<AffectRing>();
    types.addComponent<AffectSector>();
}

} // namespace zel
