/*
 * Supplies what enemy models share: clip names, the starting point of the walk clip, the speed for
 * attacks and the swap between body and death skeleton. Everything is read through m_enemyNode, so
 * init has to come before the other methods.
 */
#include "zel/battle/units/enemies/models/base_enemy_model.h"

#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"
#include "zel/platform/engine/random.h"
#include "zel/platform/skeleton/skeleton_animation.h"

namespace zel {

// Inside this class EnemyNode names a member function, which is why the parameter's type is
// written with its namespace.
void BaseEnemyModel::init(zel::EnemyNode& enemyNode) {
    EnemyNode(enemyNode);
}

std::string_view BaseEnemyModel::clipName(Animation animation) const {
    return m_enemyNode->getAnimationName(animation);
}

bool BaseEnemyModel::isEntering() const {
    if (!m_enemyNode->enemyData()) {
        return false;
    }
    const EnemyState state = m_enemyNode->stateMachine().currentState();
    return state == EnemyState::Appear || state == EnemyState::Revive;
}

// Pre-created enemies begin walking at a random point of the clip, so a group does not step in
// unison. Empty means that no starting time is chosen, as while the enemy appears or revives.
std::optional<float> BaseEnemyModel::drawStartTime(Animation animation) const {
    const Ref<EnemyData>& record = m_enemyNode->enemyData();
    if (animation != Animation::Walk || !record || !record->isPreCreate || isEntering()) {
        return std::nullopt;
    }
    const float* const duration = m_enemyNode->animationTimeMap.find(Animation::Walk);
    return duration != nullptr ? std::optional(Random::range(0.0F, *duration)) : std::nullopt;
}

void BaseEnemyModel::resetSpeedFor(Animation animation) const {
    if (animation == Animation::Attack || animation == Animation::Skill) {
        m_enemyNode->setAnimationSpeed(1.0F);
    }
}

void BaseEnemyModel::showBody(SceneObject& body) const {
    body.setActive(true);
    if (const Ref<SkeletonAnimation>& remains = m_enemyNode->deathSkeletonAnimation) {
        remains->sceneObject().setActive(false);
    }
}

// Undone by showBody. The body is hidden even if there is no valid death skeleton to play.
void BaseEnemyModel::dieOnSkeleton(SceneObject& body, bool isLoop) const {
    body.setActive(false);
    const Ref<SkeletonAnimation>& remains = m_enemyNode->deathSkeletonAnimation;
    if (remains && remains->isValid()) {
        remains->sceneObject().setActive(true);
        remains->state().setAnimation(clipName(Animation::Death), isLoop);
    }
}

} // namespace zel
