/*
 * Handles what is seen of the enemy: its clips and their lengths, when its skeleton is advanced,
 * its bars and the pursuit marker. onCtor sets up the model and fills animationTimeMap.
 * CalculateSkeletonSimulatePriority rates the skeleton by how long it has waited, and
 * SimulateSkeleton advances it and starts that wait anew. Bars come from a pool in initInfoNode,
 * are refreshed by updateInfoNode and go back in recycleInfoNode.
 */
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/bars/elite_info_node.h"
#include "zel/battle/units/enemies/bars/enemy_info_node.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/models/base_enemy_model.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/skeleton/skeleton_animation.h"
#include "zel/services/resources/ui_util.h"

#include <limits>

namespace zel {

namespace {

constexpr float kPursuitMarkerScale = 0.3F;
constexpr float kPursuitMarkerTiltDegrees = 60.0F;

bool isDebugBarWanted() {
    return BattleSettings::IsShowEnemyInfo() || BattleSettings::IsShowEnemyHealth();
}

/// From the pool that dead enemies hand their bars to, which would otherwise only ever grow.
template <class Bar>
void showBar(Ref<Bar>& bar, std::string_view path, const Ref<Transform>& parent, EnemyNode& enemy) {
    // A bar already shown is kept, so repeated calls do not take a second one from the pool.
    if (!bar) {
        bar = UiUtil::outPool<Bar>(path, parent);
        bar->initInfoNode(enemy);
    }
}

template <class Bar>
void recycleBar(Ref<Bar>& bar, std::string_view path) {
    // The member is emptied before the bar goes back, so a second call finds nothing to return.
    if (const Ref<Bar> shown = std::exchange(bar, nullptr)) {
        UiUtil::enterPool(path, shown->self(), true);
    }
}

} // namespace

// The model is set up before the clip lengths are read, because getSkeletonAnimationTime asks the
// model for them. Death is handled apart from the other clips, as its length may come from the
// shared death skeleton.
void EnemyNode::onCtor() {
    skeleton = skeletonAnimation ? skeletonAnimation->skeleton() : nullptr;
    EnemyModel->init(*this);
    for (const Animation kind : {Animation::Idle, Animation::Attack, Animation::Skill,
                                 Animation::Walk, Animation::Sprint}) {
        animationTimeMap.set(kind, getSkeletonAnimationTime(kind));
    }
    hasDeathAnimation = EnemyModel->hasDeathAnimation();
    if (hasDeathAnimation) {
        animationTimeMap.set(Animation::Death, getSkeletonAnimationTime(Animation::Death));
    } else {
        // That is what the shared death skeleton calls its one clip.
        m_animationNameMap.set(Animation::Death, "attack");
        animationTimeMap.set(Animation::Death, EnemyModel->getDeathAnimationDuration());
    }
}

// The view points into the stored name and holds only while that entry is unchanged. An animation
// without a clip name gives an empty view.
std::string_view EnemyNode::getAnimationName(Animation animation) const {
    const std::string* const clipName = m_animationNameMap.find(animation);
    return clipName != nullptr ? std::string_view(*clipName) : std::string_view();
}

void EnemyNode::setAnimation(Animation animation, bool isLoop) {
    EnemyModel->setAnimation(animation, isLoop);
}

void EnemyNode::addAnimation(Animation animation, bool isLoop, float delay) {
    const bool isNormal = m_enemyData->monsterType() == cfg::battle::MonsterType::Normal;
    // Normal monsters drop the delay; the other types keep it.
    EnemyModel->addAnimation(animation, isLoop, isNormal ? 0.0F : delay);
}

// An animation without a clip name counts as 0 seconds long.
float EnemyNode::getSkeletonAnimationTime(Animation animation) const {
    const std::string* const clipName = m_animationNameMap.find(animation);
    return clipName != nullptr ? EnemyModel->getSkeletonAnimationTime(*clipName) : 0.0F;
}

void EnemyNode::setAnimationTimeScale(float timeScale) {
    EnemyModel->setAnimationTimeScale(timeScale);
}

float EnemyNode::RequiredSimulationTime() const {
    return Time::time() - m_lastSimulatedTime;
}

void EnemyNode::CalculateSkeletonSimulatePriority() {
    if (m_priorityPreset == EnemySkeletonUpdatePriority::ForceUpdate) {
        // The largest float, so no computed priority can rank above a forced update.
        m_calculatedPriority = std::numeric_limits<float>::max();
        return;
    }
    const float weight = m_priorityPreset == EnemySkeletonUpdatePriority::High ? 2.0F : 1.0F;
    // The 1 makes the logarithm 0 when there has been no wait. The longer the wait, the higher the
    // priority, though ever more slowly, and High doubles this part but not the base.
    m_calculatedPriority = m_basePriority + math::log(RequiredSimulationTime() + 1.0F) * weight;
}

void EnemyNode::SimulateSkeleton(float deltaTime) {
    if (deltaTime > 0.0F && skeletonAnimation && skeletonAnimation->isValid()) {
        skeletonAnimation->advance(deltaTime);
        // Keeps the skeleton from updating by itself between calls, so that it moves only when it
        // is advanced here.
        skeletonAnimation->updateMode = SkeletonUpdateMode::Nothing;
        m_lastSimulatedTime = Time::time();
    }
}

// The two bars are independent, so an elite can have both while the debug settings are on.
void EnemyNode::initInfoNode() {
    if (isDebugBarWanted()) {
        showBar(m_enemyInfoNode, BattleConstants::Prefab::EnemyInfoNode, transform(), *this);
    }
    if (m_enemyData->isElite()) {
        showBar(m_eliteInfoNode, BattleConstants::Prefab::EliteInfoNode, eliteHealthPointNode,
                *this);
    }
}

void EnemyNode::updateInfoNode() {
    // The settings are read again each time, so switching them off stops the updates of a bar that
    // is already out.
    if (m_enemyInfoNode && isDebugBarWanted()) {
        m_enemyInfoNode->updateEnemyInfo();
    }
    if (m_eliteInfoNode && m_enemyData->isElite()) {
        m_eliteInfoNode->updateEnemyInfo();
    }
}

// Asks neither the settings nor the monster type, so bars go back even if those have changed since
// they were shown.
void EnemyNode::recycleInfoNode() {
    recycleBar(m_enemyInfoNode, BattleConstants::Prefab::EnemyInfoNode);
    recycleBar(m_eliteInfoNode, BattleConstants::Prefab::EliteInfoNode);
}

// The marker is loaded when it is first shown and only switched on and off after that. Hiding it
// before then does nothing, and after a failed load the next request to show it tries again.
void EnemyNode::showPursuitNode(bool isShow) {
    if (isShow && !m_pursuitNode) {
        m_pursuitNode = UiUtil::loadPrefab(BattleConstants::Prefab::PursuitNode, effectBackNode);
        if (m_pursuitNode) {
            Transform& marker = m_pursuitNode->transform();
            marker.localPosition({});
            marker.localScale(Vector3(kPursuitMarkerScale));
            marker.localEulerAngles({kPursuitMarkerTiltDegrees, 0.0F, 0.0F});
        }
    }
    if (m_pursuitNode) {
        m_pursuitNode->setActive(isShow);
    }
}

} // namespace zel
