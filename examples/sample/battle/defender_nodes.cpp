/*
 * Implements what heroes, weapons and the wall share: `onCtor` prepares the child objects,
 * `activeAttributer` ties the node to a record, and damage and healing then pass through the node
 * to that record. Events go out after the record has changed. The wall also builds a collider for
 * itself.
 */
#include "sample/battle/defender_nodes.h"

#include "zel/battle/affects/effects/battle_effect.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/platform/skeleton/skeleton_animation.h"

#include "sample/battle/field.h"

namespace zel::sample {

namespace {

// An offset from the defender's own place: one at (5, 0, -300) first aims at (5, 0, -200).
constexpr Vector3 kFirstAim{0.0F, 0.0F, 100.0F};

} // namespace

template <class Base>
void DefenderNode<Base>::onCtor() {
    SceneObject& object = this->sceneObject();
    this->skeletonAnimation = object.getComponentInChildren<SkeletonAnimation>();
    // Buffs that `DefenderBuffs` starts are parented to this object, so it has to exist before the
    // first of them.
    this->buffList = SceneObject::create("buffList", object.transform())->transform();
    Base::onCtor();
}

template <class Base>
void DefenderNode<Base>::activeAttributer(Attributer* attributer,
                                          Ref<AttributerData> attributerData) {
    m_indexId = attributerData->indexId();
    m_isActive = true;
    m_aim = place() + kFirstAim;
    // Set before the base call, so that whatever it triggers already finds the index, aim and
    // position of this activation.
    attributerData->position(place());
    Base::activeAttributer(attributer, attributerData);
}

template <class Base>
TakeDamageData DefenderNode<Base>::takeDamage(Life<Attributer> /*attacker*/,
                                              const DamageData& damageData) {
    // A unit that is inactive or has no record gives a default result, and its listeners hear
    // nothing.
    if (!isActive()) {
        return {};
    }
    TakeDamageData result = this->attributerData()->takeDamage(damageData);
    onHurt(damageData, result);
    return result;
}

template <class Base>
TakeHealData DefenderNode<Base>::takeHeal(Life<Attributer> /*healer*/, const HealData& healData) {
    if (!isActive()) {
        return {};
    }
    TakeHealData result = this->attributerData()->takeHeal(healData);
    onHealed(healData, result);
    return result;
}

template <class Base>
void DefenderNode<Base>::addFrontBuffEffect(BattleEffect& effect) {
    effect.transform().setParent(this->transform(), false);
}

// The template's members are defined in this source file, so each base in use needs a line here;
// without one, its node would fail to link.
template class DefenderNode<ADefencerNode>;
template class DefenderNode<AHeroNode>;
template class DefenderNode<AWeaponNode>;

Rect WallNode::getRect() const {
    return Field::kWall;
}

void WallNode::onCtor() {
    DefenderNode::onCtor();
    const Ref<SceneObject> object = SceneObject::create("collider", transform());
    object->layer(static_cast<int>(CollideLayer::Hero));
    const Ref<CollideController> collider = object->addComponent<CollideController>();
    collider->colliderType = ColliderType::Attributer;
    // Takes its size from `getRect`, so the collider cannot drift from the wall's own rectangle.
    collider->collideConfigs.push_back({.type = CollideType::Rectangle, .size = getRect().size()});
    collider->attributer(this);
}

} // namespace zel::sample
