/*
 * Builds the records that tell what an affect, a skill or an attributer did, where, and to which
 * enemies. The overloads fill in what their caller left out, and most end in one of two helpers:
 * one writes the fields that every affect record shares, the other adds a single enemy and a list
 * holding just that enemy. Lists made here come from one engine-local slot, which gives out the
 * same list again once no record holds it.
 */
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/core/skills/trigger_data.h"
#include "zel/battle/units/attributer.h"
#include "zel/platform/engine/engine_local.h"

namespace zel {
namespace {

using Enemies = DefenceUtil::HitList::element_type;

// Keeps a share of the list that was given out last, so a use count of 1 means that no record
// holds it any more.
EngineLocal<DefenceUtil::HitList> lastHitList;

/// An empty list that nobody else holds. Most records are dropped as soon as their event is over,
/// so the last one's list can usually serve again.
DefenceUtil::HitList freshHitList() {
    DefenceUtil::HitList& list = *lastHitList;
    // The count is 0 before the first use and 2 or more while a record still holds the list.
    // Either way a new list takes the slot, so a record that was kept never sees its enemies
    // change.
    if (list.use_count() != 1) {
        list = std::make_shared<Enemies>();
    }
    // Clearing keeps the capacity, so adding one enemy to a reused list needs no allocation.
    list->clear();
    return list;
}

// With no enemy the record goes back as it came, without a list from the slot.
TriggerData withEnemy(TriggerData record, const Life<EnemyNode>& enemy) {
    if (enemy) {
        record.triggerEnemy = enemy;
        record.hitEnemyList = freshHitList();
        record.hitEnemyList->push_back(enemy);
    }
    return record;
}

TriggerData ofAffect(BaseAffect& affect, Vector3 originPosition, float originAngle,
                     Vector3 triggerPosition, float triggerAngle) {
    return {.triggerType = TriggerType::Affect,
            .affecter = affect,
            .originPosition = originPosition,
            .originAngle = originAngle,
            .triggerPosition = triggerPosition,
            .triggerAngle = triggerAngle};
}

} // namespace

TriggerData DefenceUtil::getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                        float originAngle, Vector3 triggerPosition,
                                        float triggerAngle, const Life<EnemyNode>& enemy) {
    return withEnemy(ofAffect(affect, originPosition, originAngle, triggerPosition, triggerAngle),
                     enemy);
}

// The list must exist but may be empty, and the record then names no trigger enemy. It is shared
// with the caller, not copied.
TriggerData DefenceUtil::getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                        float originAngle, Vector3 triggerPosition,
                                        float triggerAngle, HitList hitEnemyList) {
    TriggerData record =
        ofAffect(affect, originPosition, originAngle, triggerPosition, triggerAngle);
    if (!deref(hitEnemyList).empty()) {
        // The last enemy hit becomes the trigger: for A, B, C it is C. This has to be read before
        // the list is moved into the record below.
        record.triggerEnemy = hitEnemyList->back();
    }
    record.hitEnemyList = std::move(hitEnemyList);
    return record;
}

TriggerData DefenceUtil::getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                        float originAngle, HitList hitEnemyList) {
    // The effect triggers where it started. A null list is replaced here by an empty one, because
    // the overload called needs a list.
    return getTriggerData(affect, originPosition, originAngle, originPosition, originAngle,
                          hitEnemyList ? std::move(hitEnemyList) : freshHitList());
}

TriggerData DefenceUtil::getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                        float originAngle, Vector3 triggerPosition,
                                        const Life<EnemyNode>& enemy) {
    // The origin's angle serves for both places.
    return getTriggerData(affect, originPosition, originAngle, triggerPosition, originAngle, enemy);
}

TriggerData DefenceUtil::getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                        Vector3 triggerPosition, HitList hitEnemyList) {
    TriggerData record = ofAffect(affect, originPosition, 0.0F, triggerPosition, 0.0F);
    // The list goes in as given, null or not, and no trigger enemy is picked from it.
    record.hitEnemyList = std::move(hitEnemyList);
    return record;
}

TriggerData DefenceUtil::getTriggerData(BaseAffect& affect, Vector3 originPosition,
                                        Vector3 triggerPosition, const Life<EnemyNode>& enemy) {
    return getTriggerData(affect, originPosition, 0.0F, triggerPosition, 0.0F, enemy);
}

TriggerData DefenceUtil::getTriggerData(std::shared_ptr<BaseSkill> skill, Vector3 originPosition,
                                        const Life<EnemyNode>& enemy) {
    // A skill has no trigger position of its own here, so that field and the angles keep their
    // defaults.
    return withEnemy({.triggerType = TriggerType::Skill,
                      .skiller = std::move(skill),
                      .originPosition = originPosition},
                     enemy);
}

TriggerData DefenceUtil::getTriggerData(Attributer& attributer, Vector3 originPosition,
                                        Vector3 triggerPosition, const Life<EnemyNode>& enemy) {
    // No trigger type is set for an attributer, so the record keeps the default one.
    return withEnemy({.m_attributer = attributer,
                      .originPosition = originPosition,
                      .triggerPosition = triggerPosition},
                     enemy);
}

TriggerData DefenceUtil::getTriggerData(Attributer& attributer, Vector3 originPosition,
                                        const Life<EnemyNode>& enemy) {
    return getTriggerData(attributer, originPosition, originPosition, enemy);
}

TriggerData DefenceUtil::getTriggerData(Attributer& attributer, const Life<EnemyNode>& enemy) {
    // Without a position, both the origin and the trigger position end up as the zero vector, by
    // way of the overload above.
    return getTriggerData(attributer, Vector3{}, enemy);
}

} // namespace zel
