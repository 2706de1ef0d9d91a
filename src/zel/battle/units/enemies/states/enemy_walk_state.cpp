/*
 * Moves an enemy toward the wall and starts its attack once the wall is in reach. Each frame
 * Update reads the speed, has step work out and apply the new position, and compares the z it gets
 * back with the wall's front. In range, the defencer's unit goes to the Skill state as the target.
 * The state machine's gravity joins the walk only after the enemy has entered the battle area.
 */
#include "zel/battle/units/enemies/states/enemy_walk_state.h"

#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/battle_audio_helper.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"
#include "zel/services/audio/audio_mgr.h"

namespace zel {

using BattleConstants::Animation;

void EnemyWalkState::Enter(const StateChangeData* stateData) {
    EnemyBaseState::Enter(stateData);
    m_hasSwitchedToSprintAnimation = false;
    m_attributesData = enemyNode().attributes();
    m_moveDirection = {0.0F, 0.0F, -1.0F};
    const AcousticsConfig* footsteps = nullptr;
    if (deref(BattleAOT::AudioHelper().get())
            .TryGetEnemyMoveAudioConfig(enemyData().styleId(), footsteps)) {
        AudioMgr::Instance().playBattleAcoustics(footsteps);
    }
    enemyNode().setAnimation(Animation::Walk, true);
}

void EnemyWalkState::Exit(const StateChangeData* /*stateData*/) {
    m_moveDirection = {};
}

void EnemyWalkState::Update() {
    EnemyNode& node = enemyNode();
    if (node.isKnockbacking || node.isDragging) {
        return;
    }
    // The flag keeps the sprint clip from being set again every frame; Enter clears it for the
    // next walk.
    if (node.isSprinting && !m_hasSwitchedToSprintAnimation) {
        node.setAnimation(Animation::Sprint, true);
        m_hasSwitchedToSprintAnimation = true;
    }
    const float moveSpeed = toFloat(m_attributesData->getMoveSpeed());
    node.setMoveAnimationSpeed(moveSpeed);

    IDefenceLayer& layer = BattleAOT::DefenceLayer();
    const float wallFront = layer.getDefencerNodeRect().yMax();
    const bool isMoving = moveSpeed > 0.0F && m_moveDirection != Vector3{};
    // At speed 0 step is not called, so gravity does not move the enemy either, but the range
    // check below still runs.
    const float z = isMoving ? step(moveSpeed, wallFront, layer) : node.transform().position().z;
    // With a front at 10 and a range of 3, z 12.5 starts the attack, since 9.5 is below 10, and z
    // 13 does not.
    if (z - enemyData().attackRange < wallFront) {
        const SkillStateChangeData attack(layer.getDefencerAttributer());
        stateMachine().changeState(EnemyState::Skill, &attack);
    }
}

float EnemyWalkState::step(float moveSpeed, float wallFront, IDefenceLayer& layer) const {
    EnemyNode& node = enemyNode();
    const Vector3 push = node.isAppearInBattleArea ? stateMachine().gravity() : Vector3{};
    const Vector3 velocity = m_moveDirection * moveSpeed + push;
    Vector3 position =
        node.transform().position() + velocity * BattleTime::deltaTime() * node.getTimeScale();

    const std::vector<Vector3>& limits = layer.getEnemyLimitPointsVecList();
    const Vector3 low = checkedAt(limits, 0);
    const Vector3 high = checkedAt(limits, 1);
    const float farthestZ = high.z - node.bodyRect().height;
    position.x = node.confinedX(position.x, low.x, high.x);
    // An enemy that is still beyond the far limit is not clamped, as that would pull it to the
    // limit in one jump. With high.z at 50 and a body height of 4 the limit is 46: at z 47 it
    // walks on freely, and at 46 it counts as inside and is clamped from the next step on.
    if (node.isAppearInBattleArea) {
        position.z = math::clamp(position.z, wallFront, farthestZ);
    } else {
        node.isAppearInBattleArea = position.z <= farthestZ;
    }
    moveTo(position);
    return position.z;
}

} // namespace zel
