#pragma once

#include "zel/base/vector.h"
#include "zel/battle/collision/collide_layer.h"
#include "zel/battle/units/enemies/enemy_node.h"

/// Bare templates for enemies and for all that they load.

namespace zel::test {

/// The clips "wait", "walking", "skill" and "resurrect" last 1 s; "attack", "attack_ex" and "die"
/// 0.5 s. An attack hits after 0.25 s. The body's centre and the skill point are at the node.
struct EnemyLook {
    static constexpr float kDeathSeconds = 0.5F;

    bool isSprite = false; ///< Otherwise a skeleton, with the first muzzle bone at (10, 20).
    bool hasDeathClip = true;
    bool hasDeathSkeleton = false; ///< The child "remains", whose clip lasts 0.75 s.
    bool shakes = false;           ///< A shake draws from the engine's dice.
    Vector2 size{60.0F, 60.0F};    ///< Of the collider, which is centred on the node.
    CollideLayer layer = CollideLayer::EnemyGround;
    EnemySkeletonUpdatePriority priority = EnemySkeletonUpdatePriority::Normal;
};

/// The body is the descendant "body".
void addEnemyTemplate(std::string_view path, const EnemyLook& look = {});

/// The buff object, the appear effects, the two bars and the pursuit marker.
void addEnemyAccessories();

} // namespace zel::test
