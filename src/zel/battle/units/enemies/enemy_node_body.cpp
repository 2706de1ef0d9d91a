/*
 * Builds one body rectangle from the enemy's rectangular collision shapes and answers from it
 * where the enemy stands, whether it is on screen and how far it may move. initSize fills
 * m_bodyRect relative to the node, so the screen tests, the head position and confined depend on
 * it having run. World x becomes the rectangle's x and world z its y. The attribute getters read
 * straight from m_enemyData, which must be set before they are called.
 */
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/skeleton/skeleton.h"

#include <algorithm>

namespace zel {

using cfg::battle::AttributeType;

namespace {

/// How far the body's rectangle reaches beyond the collision shapes.
constexpr float kBodyMargin = 1.0F;

} // namespace

// Shapes are scaled in place, so every run multiplies them by the scale once more; m_isSizeInit
// records that it has happened.
void EnemyNode::initSize() {
    m_isSizeInit = true;
    const float scale = m_enemyData->scale();
    model->localScale(Vector3(scale));
    if (skeleton) {
        m_shootMuzzleBone = skeleton->findBone("DM_ACTOR_WEAPON_Muzzle");
        m_shootMuzzleBone2 = skeleton->findBone("DM_ACTOR_WEAPON_Muzzle2");
    }

    // Both corners start at the node's origin, so the rectangle always contains it. With no
    // rectangular shape only the margin remains, from -1 to 1 on both axes.
    Vector2 min{};
    Vector2 max{};
    for (CollideConfig& shape : m_collideController->collideConfigs) {
        if (shape.type == CollideType::Rectangle) {
            shape.offset *= scale;
            shape.size *= scale;
            const Vector2 low = shape.offset - shape.size / 2.0F;
            const Vector2 high = shape.offset + shape.size / 2.0F;
            min = {std::min(min.x, low.x), std::min(min.y, low.y)};
            max = {std::max(max.x, high.x), std::max(max.y, high.y)};
        }
    }
    // A shape at (0, 2) of size (2, 4) with scale 1 spans (-1, 0) to (1, 4), which gives a
    // rectangle from (-2, -1) that is 4 wide and 6 high.
    const Vector2 size = max - min + 2.0F * kBodyMargin;
    m_bodyRect = {min.x - kBodyMargin, min.y - kBodyMargin, size.x, size.y};
}

int EnemyNode::enemyId() const {
    return m_enemyData->enemyId();
}

Ref<AttributesData> EnemyNode::attributes() const {
    return m_enemyData->attributes();
}

float EnemyNode::getHp() const {
    return toFloat(attributes()->getAttrIntValue(AttributeType::HealthPoint));
}

bool EnemyNode::isBlockBullet() const {
    return attributes()->getAttrIntValue(AttributeType::BlockBullet) > 0;
}

bool EnemyNode::isBulletTurn() const {
    return attributes()->getAttrIntValue(AttributeType::BulletTurn) > 0;
}

void EnemyNode::getMonsterType(bool& isBoss, bool& isElite) const {
    const cfg::battle::MonsterType type = m_enemyData->monsterType();
    isBoss = type == cfg::battle::MonsterType::Boss;
    isElite = type == cfg::battle::MonsterType::Elite;
}

Rect EnemyNode::GetBodyRectWorldCorners() const {
    const Vector3 position = transform().position();
    const Vector2 onGround{position.x, position.z};
    return Rect::fromCorners(onGround + m_bodyRect.min(), onGround + m_bodyRect.max());
}

bool EnemyNode::isBodyInScreen() const {
    const Rect body = GetBodyRectWorldCorners();
    const Rect limit = BattleAOT::DefenceLayer().getEnemyLimitRect();
    return body.xMin() > limit.xMin() && body.yMin() > limit.yMin() && body.xMax() < limit.xMax() &&
           body.yMax() < limit.yMax();
}

bool EnemyNode::isBodyPartInScreen() const {
    return GetBodyRectWorldCorners().overlaps(BattleAOT::DefenceLayer().getEnemyLimitRect());
}

Vector3 EnemyNode::getAttributerPosition() const {
    return transform().position();
}

// The height is added to the node's position, not to the rectangle's lower edge.
Vector3 EnemyNode::getHeadPosition() const {
    return transform().position() + Vector3(0.0F, 0.0F, m_bodyRect.height);
}

Vector3 EnemyNode::getSkillActivePosition() const {
    return skillPoint->position();
}

Vector3 EnemyNode::getSkillActivePosition(int shootMuzzleIndex) const {
    // Any index other than 0 selects the second muzzle.
    const Ref<Bone>& muzzle = shootMuzzleIndex == 0 ? m_shootMuzzleBone : m_shootMuzzleBone2;
    // Without that bone the result is the world's origin, not the enemy's position.
    if (!muzzle) {
        return {};
    }
    return transform().position() +
           m_enemyData->scale() * Vector3(muzzle->worldX(), 0.0F, muzzle->worldY());
}

// The first limit point holds the low corner and the second the high one. The body's height is
// taken off the upper z limit, because the position marks the lower end of the body; y passes
// through unchanged.
Vector3 EnemyNode::confined(Vector3 position) const {
    const auto& limits = BattleAOT::DefenceLayer().getEnemyLimitPointsList();
    const Vector3 low = checkedAt(limits, 0)->position();
    const Vector3 high = checkedAt(limits, 1)->position();
    return {confinedX(position.x, low.x, high.x), position.y,
            math::clamp(position.z, low.z, high.z - m_bodyRect.height)};
}

// In a gap from 0 to 10, a body 4 wide at x = 9 is moved to 8, while one 12 wide ends at 6,
// because the left bound is applied last.
float EnemyNode::confinedX(float x, float left, float right) const {
    const float halfWidth = m_bodyRect.width / 2.0F;
    // A body that is wider than the gap keeps to its left edge.
    return std::max(std::min(x, right - halfWidth), left + halfWidth);
}

} // namespace zel
