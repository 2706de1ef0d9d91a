/*
 * Turns a `DefenderSetup` into a battle record for a hero, wall or weapon, and settles hits and
 * heals on it. `enlist` stores the setup first, since the attributes, skills and events are then
 * built from that stored copy. Damage and healing change the base of the health attribute and
 * report both the offered and the applied amount. `Clear` drops the skills and releases the
 * attribute container that `enlist` created.
 */
#include "sample/battle/defenders.h"

#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/config/aot_battle_config_util.h"

#include <algorithm>

namespace zel::sample {

using cfg::battle::AttributeType;

namespace {

constexpr std::array<std::pair<AttributeType, int>, 4> kDefaultAttributes{{
    {AttributeType::HealthPoint, 1000},
    {AttributeType::MaxHealthPoint, 1000},
    {AttributeType::Attack, 100},
    {AttributeType::HitRate, 10000},
}};

} // namespace

template <class Base>
void Defender<Base>::enlist(const DefenderSetup& setup, int indexId) {
    this->InitBase();
    this->indexId(indexId);
    this->m_attributerId = setup.id;
    m_setup = setup;
    setUpAttributes();
    learnSkillsAndEvents();
}

template <class Base>
void Defender<Base>::setUpAttributes() {
    const Ref<AttributesData> attributes = AttributesData::Create(this->attributerType());
    this->attributes(attributes);
    for (const auto& [kind, value] : kDefaultAttributes) {
        attributes->Item(kind).SetBase(value);
    }
    // Runs after the defaults, so a setup that names `Attack` as 250 replaces the 100. A kind that
    // is named twice keeps its last value.
    for (const auto& [kind, value] : m_setup.attributes) {
        attributes->Item(kind).SetBase(value);
    }
}

template <class Base>
void Defender<Base>::learnSkillsAndEvents() {
    for (const int skillId : m_setup.skillIds) {
        // An id without a row in the table adds no skill.
        if (const auto* const row = AotBattleConfigUtil::getSkillConfig(skillId)) {
            m_skills.push_back(this->getSkillData(*row, this->triggerQueue()));
        }
    }
    std::vector<const cfg::battle::SkillEvent*> eventRows;
    for (const int eventId : m_setup.eventIds) {
        eventRows.push_back(AotBattleConfigUtil::getSkillEventConfig(eventId));
    }
    this->initSkillEventMap(eventRows);
}

template <class Base>
TakeDamageData Defender<Base>::takeDamage(const DamageData& damage) {
    if (this->isInvincible()) {
        return {.isImmune = true};
    }
    Numeric& health = this->attributes()->Item(AttributeType::HealthPoint);
    const int dealt = std::max(damage.damageValue, 0);
    // With 300 health left, a hit of 500 reports 500 dealt but 300 lost, so health stops at 0.
    // Negative damage was raised to 0 above, which also keeps the clamp's bounds in order.
    const int lost = std::clamp(health.value(), 0, dealt);
    health.MinusBase(lost);
    return {.finalDamageValue = dealt,
            .realDamageValue = lost,
            .showDamageValue = dealt,
            .isKill = health.value() < 1};
}

template <class Base>
TakeHealData Defender<Base>::takeHeal(const HealData& heal) {
    AttributesData& attributes = *this->attributes();
    Numeric& health = attributes[AttributeType::HealthPoint];
    const int missing = attributes[AttributeType::MaxHealthPoint].value() - health.value();
    const int offered = std::max(heal.healValue, 0);
    // At 900 of 1000, a heal of 250 restores 100 and counts as overheal. Health above its maximum
    // makes `missing` negative, and then nothing is restored.
    const int restored = std::clamp(missing, 0, offered);
    health.AddBase(restored);
    return {.finalHealValue = offered,
            .realHealValue = restored,
            .showHealValue = offered,
            .isOverHeal = restored < offered};
}

template <class Base>
void Defender<Base>::Clear() {
    Base::Clear();
    m_skills.clear();
    // The core's records leave the attribute container to whoever made it.
    if (const Ref<AttributesData> attributes = this->attributes()) {
        ReferencePool::release(*attributes);
    }
}

// The template's bodies are in this source file, so each base in use needs its instantiation here.
template class Defender<ADefencerData>;
template class Defender<AHeroData>;
template class Defender<AWeaponData>;

} // namespace zel::sample
