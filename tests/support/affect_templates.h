#pragma once

#include "zel/battle/collision/collide_layer.h"
#include "zel/battle/collision/shapes/collide_config.h"

#include <string_view>

namespace zel::test {

/// The collider of a test template. The measures are both the live and the authored ones.
struct AffectCollider {
    CollideType shape = CollideType::Point;
    float radius = 100.0F;
    Vector2 size{100.0F, 100.0F};
    float length = 100.0F;
    float sectorAngle = 60.0F;
    Vector2 offset{};
    CollideLayer layer = CollideLayer::HeroSkill; ///< `EnemySkill` for an enemy's effect.
};

/// Makes a template of any registered affect class loadable. It has every optional child, and a
/// sprite on "model/effNode". The shared hit effect and the buff template come with it.
/// Without a class name, taking the object from its pool adds the class that is asked for.
///
///     addAffectTemplate(record->prefabPath(), "AffectCircle", {.shape = CollideType::Circle});
void addAffectTemplate(std::string_view path, std::string_view className,
                       const AffectCollider& collider = {});

/// A `BattleEffect` with a sprite.
void addEffectTemplate(std::string_view path);

} // namespace zel::test
