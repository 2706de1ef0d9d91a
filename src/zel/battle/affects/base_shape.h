#pragma once

#include "zel/battle/affects/base_affect.h"

namespace zel {

/// What the areas, beams and arcs share: turning the enemies of a tick into its hits, and placing
/// the optional children of a template.
class BaseShape : public BaseAffect {
protected:
    enum class Knockback : std::uint8_t {
        None,
        ForceOnly,
        AlongHeading,
        FromCentre, ///< From the shape's position through the enemy's.
    };

    struct TickStyle {
        Knockback knockback = Knockback::None;
        Life<EnemyNode> mainTarget{};
        DamageExtraData extra{}; ///< The tick fills in `onceHitCount`.
        float effectStep = 1.0F; ///< One enemy in this many gets the hit effect.
    };

    BaseShape() = default;

    /// The kind's share of an activation that `AffectStart` has not ended.
    virtual void setUp() {}

    /// A tick that hits each of the enemies, in order, with a hit effect on its body.
    [[nodiscard]] AffectExecuteData hitAll(const EnemyList& enemies, const TickStyle& style);

    /// A tick that hits its main target alone, with the hit effect at the shape's position. It is
    /// empty when the target is immune or has been released.
    [[nodiscard]] AffectExecuteData hitOnly(const Life<EnemyNode>& target,
                                            const DamageExtraData& extra = {});

    [[nodiscard]] DamageData buildHitWith(Knockback knockback, Attributer& target,
                                          const DamageExtraData& extra = {});

    /// The hit effects allowed in a tick of a shape `relativeArea` times the usual size, which has
    /// `usualLimit`.
    [[nodiscard]] static int effectLimitFor(float relativeArea, int usualLimit);
    [[nodiscard]] static float effectStepFor(int enemyCount, int effectLimit);

    /// Whether `seconds` of engine time have passed since this was last true in this activation.
    [[nodiscard]] bool isDueAfter(float seconds) const;

    /// The `Range` of the skill, within which a shape looks for its next target.
    [[nodiscard]] int skillRange() const;

    /// Active, and not a dying enemy.
    [[nodiscard]] static bool isStanding(const Life<Attributer>& unit);

    /// An absent list is an empty one.
    [[nodiscard]] static std::span<const Life<EnemyNode>> membersOf(const SharedEnemyList& list);

    void resizeCollider(Vector2 size);

    /// Lets the shape of an enemy meet other enemies. It stays so in the pool.
    void reachEnemiesIfOwnedByOne();

    // These do nothing for a child that the template lacks. `place` takes a world position.
    static void place(const Ref<Transform>& child, Vector3 position);
    static void scale(const Ref<Transform>& child, Vector3 factors);
    static void show(const Ref<Transform>& child, bool isShown);
};

} // namespace zel
