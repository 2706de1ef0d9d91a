/*
 * Carries a pooled enemy node through one activation: it takes a record, resets what the last use
 * left, enters a start state, runs the frame updates and finally goes back to the pool. A
 * reference count decides when that return happens: activeEnemy sets it to 1, running skills may
 * raise it, and whichever of remove and DecreaseRefCount brings it to 0 calls DoRemove. Events,
 * buffs and skills called on the way can end the activation, so some sequences hold a `Life` and
 * test it before they go on.
 */
#include "zel/battle/units/enemies/enemy_node.h"

#include "zel/battle/affects/buffs/affect_buff.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/affects/effects/core_effect_utils.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/bridge/defence_logic.h"
#include "zel/battle/core/bridge/player_data.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/core/constants/battle_audio.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/enemies/level_data.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/battle/units/enemies/models/base_enemy_model.h"
#include "zel/battle/units/enemies/states/enemy_state_machine.h"
#include "zel/battle/units/skills/enemy_skill.h"
#include "zel/config/aot_battle_config_util.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/visuals/scene_object_shake.h"
#include "zel/services/audio/audio_mgr.h"
#include "zel/services/log/log_util.h"
#include "zel/services/resources/ui_util.h"
#include "zel/services/scene/game_util.h"

namespace zel {

EnemyNode::EnemyNode()
    : m_animationNameMap{{Animation::Idle, "wait"},     {Animation::Walk, "walking"},
                         {Animation::Attack, "attack"}, {Animation::Skill, "attack_ex"},
                         {Animation::Death, "die"},     {Animation::Revive, "resurrect"},
                         {Animation::Sprint, "skill"}} {
    // A new node counts as pooled, so no `Life` of it is true before activeEnemy.
    endActivation();
}

EnemyNode::~EnemyNode() = default;

void EnemyNode::savedFields(SavedFields& fields) {
    Attributer::savedFields(fields);
    fields("model", model);
    fields("bodyCenter", bodyCenter);
    fields("skillPoint", skillPoint);
    fields("effectBackNode", effectBackNode);
    fields("effectFrontNode", effectFrontNode);
    fields("eliteHealthPointNode", eliteHealthPointNode);
    fields("shakeControl", shakeControl);
    fields("enemyModel", EnemyModel);
    fields("priorityPreset", m_priorityPreset);
    fields("basePriority", m_basePriority);
}

void EnemyNode::activeEnemy(Ref<EnemyData> enemyData) {
    m_currentIndexId = enemyData->indexId();
    m_enemyData = enemyData;
    m_poolPath = enemyData->prefabPath();
    beginActivation();
    activeAttributer(this, enemyData);
    isAppearInBattleArea = isDeath = m_isKilled = m_isPlayAppearAudio = false;
    // The node's own reference, which `remove` gives up. Skills add theirs on top.
    m_refCount = 1;
    m_ablePassTag.clear();
    // The index id sets this enemy's tag apart from the others: index 12 gives "EnemyTakeHit_12".
    appendFormatted(m_ablePassTag, "EnemyTakeHit_{0}", m_currentIndexId);
    enemySkillMap.clear();

    if (!m_collideController) {
        m_collideController = self<CollideController>("collider");
    }
    m_collideController->attributer(this);
    if (!m_isSizeInit) {
        initSize();
    }
    // The state machine outlives the activation, so createStateMachine runs only at the node's
    // first one.
    if (m_stateMachine) {
        m_stateMachine->Reset();
    } else {
        m_stateMachine = createStateMachine();
    }
    enterStartState();
    // Set before the arrival is announced, since that may already end the activation. Set
    // afterwards, it could mark a pooled node as active.
    m_isActive = true;
    announceArrival();
}

std::unique_ptr<EnemyStateMachine> EnemyNode::createStateMachine() {
    return std::make_unique<EnemyStateMachine>(*this);
}

void EnemyNode::enterStartState() {
    using cfg::battle::MonsterTag;
    const MonsterTag tag = m_enemyData->monsterTag();
    // isPreCreate outranks the tag: a pre-created CallMonster walks at once, without the Appear
    // state or its effect.
    if (m_enemyData->isPreCreate || tag == MonsterTag::SplitMonster) {
        sceneObject().setActive(true);
        m_stateMachine->changeState(EnemyState::Walk);
    } else if (tag == MonsterTag::RevivedMonster) {
        m_stateMachine->changeState(EnemyState::Revive);
    } else if (tag == MonsterTag::CallMonster) {
        m_stateMachine->changeState(EnemyState::Appear);
        CoreEffectUtils::summonEnemyAppearEffect(effectFrontNode);
    } else {
        m_stateMachine->changeState(EnemyState::Appear);
        CoreEffectUtils::enemyAppearEffect(effectFrontNode);
    }
}

void EnemyNode::announceArrival() {
    const Life<EnemyNode> life(this);
    // Copied now, because the calls below can release the node and clear m_enemyData, while the
    // last line still needs the id.
    const int styleId = m_enemyData->styleId();
    BattleAOT::DefenceData().applyEnemyCardGain(*m_enemyData);
    BattleAOT::DefenceSkillLogic().getLevelBuff(*this);
    if (life) {
        raiseEvents(cfg::battle::SkillEventType::Born, transform().position());
    }
    // Tested again, as the Born event may have ended the activation too.
    if (life) {
        initInfoNode();
        showPursuitNode(false);
        updateAttributesInfo();
        DefenceUtil::setBattleSpeed(sceneObject(), BattleTime::timeScale() * getTimeScale());
    }
    // Outside the test, so the arrival is reported even for an enemy that did not survive it.
    BattleAOT::DefencePlayerData().OnEnemyActive(styleId);
}

void EnemyNode::update() {
    if (!m_enemyData || BattleTime::isPause() || !BattleAOT::DefenceData().checkIsGameRunning()) {
        return;
    }
    if (!m_isPlayAppearAudio) {
        moanOnceInView();
    }
    Attributer::update();
    m_onUpdate();
    // The flag is read after the handlers, so an enemy that one of them removed in this frame does
    // not advance its model.
    if (m_isActive && EnemyModel) {
        EnemyModel->onUpdate();
    }
}

// The flag follows the position and not the sound. Once the body's z is below the line it stays
// set for this activation, even if isAblePass refuses the moan, so a refused one is not made up
// for later.
void EnemyNode::moanOnceInView() {
    m_isPlayAppearAudio =
        getBodyPosition().z < toFloat(BattleAOT::DefenceLayer().getEnemyActiveZ());
    if (m_isPlayAppearAudio &&
        GameUtil::isAblePass("EnemyAppearAudio", AotBattleConfigUtil::MonsterCreateAudioCd())) {
        AudioMgr::Instance().playBattleAcoustics(BattleConstants::BattleAudio::monster_moan());
    }
}

void EnemyNode::runTriggerSkill(Ref<SkillData> skillData, const TriggerData& triggerData) {
    if (!m_enemyData) {
        return;
    }
    const int skillId = skillData->skillId();
    // A skill is made at its first trigger and found by its id afterwards. The local pointer keeps
    // it alive while it runs, even if the run removes the enemy and the map is cleared.
    std::shared_ptr<BaseSkill> skill = enemySkillMap.valueOr(skillId);
    if (!skill) {
        skill = learnSkill(skillData);
    }
    skill->runTriggerSkill(triggerData);
}

std::shared_ptr<EnemySkill> EnemyNode::learnSkill(const Ref<SkillData>& skillData) {
    auto skill = std::make_shared<EnemySkill>(Life<Attributer>(this));
    skill->activeSkill(skillData);
    enemySkillMap.set(skillData->skillId(), skill);
    return skill;
}

void EnemyNode::forEachSkill(void (BaseSkill::*operation)()) {
    // A skill that gives its hold back may release the node, and the pool hand it out again.
    const Life<EnemyNode> life(this);
    for (const auto& entry : enemySkillMap) {
        // A copy, so that the skill outlives its own entry if the operation leads to the map being
        // cleared.
        const std::shared_ptr<BaseSkill> skill = entry.second;
        (deref(skill.get()).*operation)();
        // The loop has to stop here, because DoRemove has cleared the map under its iterator.
        if (!life) {
            return;
        }
    }
}

void EnemyNode::beControl() {
    if (m_enemyData && !isDeath) {
        m_stateMachine->changeState(EnemyState::Ctrled);
        forEachSkill(&BaseSkill::stopSkill);
    }
}

void EnemyNode::startDeath() {
    isDeath = true;
    recycleInfoNode();
    // Comes before removeAllBuff, while the buffs are still listed.
    triggerBuffEffectDeath();
    removeAllBuff();
    showPursuitNode(false);
}

void EnemyNode::IncreaseRefCount() {
    // A released node stays so: a hold on it would release it again when it is given back.
    if (m_refCount > 0) {
        ++m_refCount;
    }
}

// With one running skill the count is 2: `remove` hides the node and leaves 1, then the skill's
// release brings 0 and pools it. Below zero the call only logs, so the node is not pooled a second
// time.
void EnemyNode::DecreaseRefCount() {
    --m_refCount;
    if (m_refCount < 0) {
        LogUtil::LogError("EnemyNode {0} RefCount < 0, AttributerId: {1}", m_refCount,
                          m_enemyData ? m_enemyData->attributerId() : 0);
    } else if (m_refCount == 0) {
        removeAllBuff();
        hide();
        DoRemove();
    }
}

void EnemyNode::remove() {
    if (m_refCount <= 0) {
        return;
    }
    // Settled before `hide`, which ends starting buffs and so may run code that changes the count.
    const bool isLastReference = --m_refCount == 0;
    hide();
    if (isLastReference) {
        DoRemove();
    }
}

void EnemyNode::hide() {
    // A buff that is still starting could not run its routine under a hidden node.
    for (const Ref<AffectBuff>& buff : m_startingBuffs) {
        if (buff) {
            buff->removeBuff();
        }
    }
    sceneObject().setActive(false);
    // Cut even while a skill still holds the hidden node. activeEnemy sets the link again.
    m_collideController->attributer(nullptr);
}

void EnemyNode::DoRemove() {
    m_isActive = false;
    shedActivation();
    if (m_enemyData) {
        m_enemyData->deactiveAttributer();
    }
    ILevelData::removeEnemy(m_enemyData);
    BattleAOT::DefenceLayer().removeEnemy(*this);
    forEachSkill(&BaseSkill::deactiveSkill);
    enemySkillMap.clear();
    UiUtil::enterPool(m_poolPath, self(), true);
    releaseRecord();
    m_currentIndexId = -1;
    // Comes last, because forEachSkill stops as soon as the `Life` is false. Ended earlier, the
    // activation would leave every skill after the first without its deactiveSkill call.
    endActivation();
}

void EnemyNode::shedActivation() {
    // An enemy that is removed alive still has its buffs and bars.
    if (!isDeath) {
        removeAllBuff();
    }
    recycleInfoNode();
    // These tweens would otherwise go on moving the node under its next enemy.
    for (const Tween& move : m_moves) {
        move.kill();
    }
    m_moves.clear();
    // EnemyBuffList::clear keeps the auras, so they are dropped separately. The node's next enemy
    // would otherwise count as covered by them.
    m_buffs.clearAuras();
    m_stateMachine->setGravity({}, 0.0F);
    isKnockbacking = isDragging = isSprinting = false;
}

void EnemyNode::releaseRecord() {
    // Both tests are needed, since onDestroy also comes here for a pooled node, which has no
    // record, and for one never activated, which has no state machine either.
    if (m_enemyData) {
        m_enemyData->TryRelease();
    }
    m_enemyData = nullptr;
    if (m_stateMachine) {
        m_stateMachine->OnEnemyDestroy();
    }
}

void EnemyNode::onDestroy() {
    if (!isDeath) {
        releaseRecord();
    }
}

} // namespace zel
