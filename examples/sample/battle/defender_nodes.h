#pragma once

#include "zel/base/event.h"
#include "zel/battle/units/defenders/a_defencer_node.h"
#include "zel/battle/units/defenders/a_hero_node.h"
#include "zel/battle/units/defenders/a_weapon_node.h"

#include "sample/battle/defender_buffs.h"

/// The units of the player's side, as effects, skills and enemies meet them on the field.

namespace zel::sample {

/// What the three kinds of defender share. One stands where its object does, and shoots from there.
/// It plays the first skeleton on or below its object, if there is any.
template <class Base>
class DefenderNode : public Base {
public:
    void activeAttributer(Attributer* attributer, Ref<AttributerData> attributerData) override;

    [[nodiscard]] int indexId() const override { return m_indexId; }
    [[nodiscard]] bool isActive() const override { return m_isActive && this->attributerData(); }
    void isActive(bool value) override { m_isActive = value; }
    [[nodiscard]] const ClipNames& animationNameMap() const override { return m_clipNames; }

    [[nodiscard]] Vector3 getAttributerPosition() const override { return place(); }
    [[nodiscard]] Vector3 getBodyPosition() const override { return place(); }
    [[nodiscard]] Vector3 getShootBasePosition() const override { return place(); }
    [[nodiscard]] Vector3 getSkillActivePosition() const override { return place(); }
    [[nodiscard]] Vector3 getSkillActivePosition(int /*shootMuzzleIndex*/) const override {
        return place();
    }

    /// The point that it last aimed at; at first, straight up the field.
    [[nodiscard]] Vector3 getShootTowardPosition() const override { return m_aim; }
    void setToward(Vector3 position) override { m_aim = position; }
    void setWeaponVisible(bool visible) override { isWeaponVisible = visible; }

    TakeDamageData takeDamage(Life<Attributer> attacker, const DamageData& damageData) override;
    TakeHealData takeHeal(Life<Attributer> healer, const HealData& healData) override;

    void runTriggerSkill(Ref<SkillData> skillData, const TriggerData& triggerData) override {
        onTriggerSkill(skillData, triggerData);
    }

    void addBuff(Ref<BuffData> buffData, Life<Attributer> source) override {
        m_buffs.add(buffData, source);
    }
    void removeBuff(AffectBuff& affectBuff) override { m_buffs.remove(affectBuff); }
    void addFrontBuffEffect(BattleEffect& effect) override;
    void addBackBuffEffect(BattleEffect& effect) override { addFrontBuffEffect(effect); }

    bool isWeaponVisible = true;
    Event<const DamageData&, const TakeDamageData&> onHurt;
    Event<const HealData&, const TakeHealData&> onHealed;
    Event<Ref<SkillData>, const TriggerData&> onTriggerSkill;

protected:
    void onCtor() override;

private:
    [[nodiscard]] Vector3 place() const { return this->transform().position(); }

    int m_indexId = 0;
    bool m_isActive = false;
    Vector3 m_aim{};
    AnimationNameMap m_clipNames;
    DefenderBuffs m_buffs{*this};
};

class HeroNode final : public DefenderNode<AHeroNode> {
public:
    [[nodiscard]] int getHeroId() const override { return attributerId(); }
};

class WeaponNode final : public DefenderNode<AWeaponNode> {
public:
    [[nodiscard]] int getWeaponId() const override { return attributerId(); }
};

/// Fills `Field::kWall`, and has a collider of that size for the enemies' bullets and blasts.
class WallNode final : public DefenderNode<ADefencerNode> {
public:
    [[nodiscard]] Rect getRect() const override;

private:
    void onCtor() override;
};

} // namespace zel::sample
