/*
 * Shapes a straight beam and orders its hits by distance. Aiming turns the beam, stretches the
 * effect and collider together and puts the end effect at the far point. A tick gathers the
 * enemies, sorts packed keys instead of the enemies themselves and passes the reordered list on to
 * be hit.
 */
#include "zel/battle/affects/lasers/base_laser.h"

#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/services/math/vector_util.h"

#include <algorithm>
#include <bit>

namespace zel {
namespace {

/// The bits of a float that is not negative order as it does. The index below them makes the sort
/// stable without the buffer that `std::stable_sort` allocates.
std::uint64_t sortKey(float sqrDistance, std::uint32_t index) {
    // The distance fills the upper 32 bits, so the index decides only between equal ones: at the
    // same distance, 2 comes before 5.
    return std::uint64_t{std::bit_cast<std::uint32_t>(sqrDistance)} << 32U | index;
}

std::uint32_t indexIn(std::uint64_t key) {
    return static_cast<std::uint32_t>(key);
}

} // namespace

void BaseLaser::stretchBeam(float length) {
    const Vector2 size{length, affectConfig->size.y};
    scaleEffectToSize(size);
    resizeCollider(size);
}

void BaseLaser::aimBeam(Vector3 from, Vector3 to) {
    // The position stays as it is, so a beam whose start moves must set it too.
    heading(VectorUtil::getAngle(from, to));
    stretchBeam(math::distance(from, to));
    place(endEffect(), to);
}

AffectExecuteData BaseLaser::hitNearestFirst(const Life<EnemyNode>& mainTarget,
                                             const DamageExtraData& extra) {
    const EnemyList& enemies = gatherEnemies();
    const Vector3 origin = position();

    m_sortKeys.clear();
    for (std::uint32_t index = 0; index < enemies.size(); ++index) {
        m_sortKeys.push_back(
            sortKey(math::sqrMagnitude(enemies[index]->getBodyPosition() - origin), index));
    }
    std::sort(m_sortKeys.begin(), m_sortKeys.end());

    m_sortedEnemies.clear();
    for (const std::uint64_t key : m_sortKeys) {
        m_sortedEnemies.push_back(enemies[indexIn(key)]);
    }
    return hitAll(m_sortedEnemies,
                  {.knockback = Knockback::AlongHeading, .mainTarget = mainTarget, .extra = extra});
}

} // namespace zel
