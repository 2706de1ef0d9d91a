/*
 * Keeps one skill object for each pair of unit and record, and makes it when the pair is first
 * asked for. Arming only sets a flag on the entry; `update` then runs the armed skills whose unit
 * is active, while an unarmed one stays in the same list for `skillOf` to hand out. An entry goes
 * once its skill has lost its unit or its record.
 */
#include "sample/battle/skills/arsenal.h"

#include "zel/battle/units/attributer.h"

#include <algorithm>

namespace zel::sample {
namespace {

bool hasOwner(const BaseSkill& skill) {
    return skill.attributer && skill.skillData;
}

} // namespace

void Arsenal::arm(const Life<Attributer>& unit, std::span<const Ref<SkillData>> records) {
    for (const Ref<SkillData>& record : records) {
        Entry& entry = entryOf(unit, record);
        const bool wasArmed = std::exchange(entry.isArmed, true);
        // Only the first arming runs it; arming the same record again changes nothing.
        if (!wasArmed && entry.skill->skillType() == cfg::battle::SkillType::Beginning) {
            entry.skill->runBeginningSkill();
        }
    }
}

std::shared_ptr<DefenderSkill> Arsenal::skillOf(const Life<Attributer>& unit,
                                                const Ref<SkillData>& record) {
    return entryOf(unit, record).skill;
}

// The reference holds only until the list next grows, as adding an entry may move the others.
Arsenal::Entry& Arsenal::entryOf(const Life<Attributer>& unit, const Ref<SkillData>& record) {
    const auto known = std::ranges::find_if(m_entries, [&](const Entry& entry) {
        return entry.skill->attributer == unit && entry.skill->skillData == record;
    });
    if (known != m_entries.end()) {
        return *known;
    }
    auto skill = std::make_shared<DefenderSkill>(unit);
    skill->activeSkill(record);
    return m_entries.emplace_back(std::move(skill));
}

void Arsenal::update() {
    // By index, since a cast may trigger a skill that is not here yet.
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        // A copy keeps the skill alive and in reach if its cast grows or clears the list.
        const Entry entry = m_entries[index];
        if (!hasOwner(*entry.skill)) {
            entry.skill->deactiveSkill();
        } else if (entry.isArmed && entry.skill->attributer->isActive()) {
            entry.skill->Update();
        }
    }
    std::erase_if(m_entries, [](const Entry& entry) { return !hasOwner(*entry.skill); });
}

void Arsenal::clear() {
    for (const Entry& entry : std::exchange(m_entries, {})) {
        entry.skill->deactiveSkill();
    }
}

} // namespace zel::sample
