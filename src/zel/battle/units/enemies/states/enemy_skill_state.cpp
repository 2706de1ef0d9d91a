/*
 * Gives an attacking enemy's skills their target and runs them. Enter takes the target from the
 * state data and hands it to the learned skills; Update then checks the target and the enemy's
 * place each frame before it updates the skills. If either check fails, the enemy goes back to
 * Walk, which can enter this state again with a target of its own choosing.
 */
#include "zel/battle/units/enemies/states/enemy_skill_state.h"

#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"
#include "zel/battle/units/skills/enemy_skill.h"

namespace zel {

namespace {

// A unit that is not an enemy only has to be active; an enemy must also be alive.
bool isAttackable(const Life<Attributer>& target) {
    if (!target || !target->isActive()) {
        return false;
    }
    const auto* const enemy = dynamic_cast<const EnemyNode*>(target.get());
    return enemy == nullptr || !enemy->isDead();
}

} // namespace

EnemySkillState::EnemySkillState(EnemyStateMachine& stateMachine) : EnemyBaseState(stateMachine) {
    learnSkills();
}

void EnemySkillState::learnSkills() {
    m_enemyAutoSkillList.clear();
    for (const Ref<SkillData>& skillData : enemyData().skillList()) {
        if (!enemyNode().enemySkillMap.contains(skillData->skillId())) {
            m_enemyAutoSkillList.push_back(enemyNode().learnSkill(skillData));
        }
    }
}

void EnemySkillState::Enter(const StateChangeData* stateData) {
    EnemyBaseState::Enter(stateData);
    m_targetAttributer =
        deref(dynamic_cast<const SkillStateChangeData*>(stateData)).targetAttributer;
    for (const auto& skill : m_enemyAutoSkillList) {
        skill->setTargetAttributer(m_targetAttributer);
    }
    enemyNode().setAnimation(BattleConstants::Animation::Idle, true);
}

void EnemySkillState::Exit(const StateChangeData* /*stateData*/) {
    m_targetAttributer = nullptr;
}

void EnemySkillState::Update() {
    EnemyBaseState::Update();
    // While the battle is paused, or the enemy is inactive or dead, the state neither checks its
    // target nor leaves.
    if (BattleTime::isPause() || !enemyNode().isActive() || enemyNode().isDead()) {
        return;
    }
    if (isAttackable(m_targetAttributer) && faceTarget()) {
        updateSkills();
    } else {
        stateMachine().changeState(EnemyState::Walk);
    }
}

bool EnemySkillState::faceTarget() const {
    const Vector3 place = enemyNode().transform().position();
    const float range = enemyData().attackRange;
    const Rect target = m_targetAttributer->getRect();
    if (place.x < target.xMin() || place.x > target.xMax()) {
        moveTo({enemyNode().confinedX(place.x, target.xMin(), target.xMax()), place.y, place.z});
    }
    if (place.z < target.yMax()) {
        moveTo({place.x, place.y, target.yMax() + range});
    }
    // Judges the place read at the top, not the one after a move. With a front at 5 and a range of
    // 2, z 6.9 is near enough and z 7 is not. A wall needs no match in x.
    return place.z - range < target.yMax() &&
           (m_targetAttributer->attributerType() == cfg::battle::AttributerType::Wall ||
            (target.xMin() < place.x && place.x < target.xMax()));
}

void EnemySkillState::updateSkills() const {
    // A skill may be the end of its own enemy, whose next life would then rebuild this list.
    const Life<EnemyNode> life(enemyNode());
    for (std::size_t index = 0; life && index < m_enemyAutoSkillList.size(); ++index) {
        // The copy keeps the skill alive through its own Update, even if the list drops it
        // meanwhile.
        const std::shared_ptr<EnemySkill> skill = m_enemyAutoSkillList[index];
        skill->Update();
    }
}

} // namespace zel
