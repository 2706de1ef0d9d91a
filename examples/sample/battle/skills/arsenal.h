#pragma once

#include "sample/battle/skills/defender_skill.h"

#include <span>

namespace zel::sample {

/// The running skills of the hero, the weapons and the wall. Enemies keep their own.
class Arsenal {
public:
    Arsenal() = default;
    Arsenal(const Arsenal&) = delete;
    Arsenal& operator=(const Arsenal&) = delete;
    ~Arsenal() { clear(); }

    /// From now on these skills cool down and fire by themselves. `Beginning` ones fire at once.
    void arm(const Life<Attributer>& unit, std::span<const Ref<SkillData>> records);

    /// The unit's skill of that record. One that is made here fires only when it is triggered.
    std::shared_ptr<DefenderSkill> skillOf(const Life<Attributer>& unit,
                                           const Ref<SkillData>& record);

    /// Counts the cooldowns down, and drops the skills of units that have left.
    void update();

    /// Stops and drops every skill. Their effects run on.
    void clear();

private:
    struct Entry {
        std::shared_ptr<DefenderSkill> skill;
        bool isArmed = false;
    };

    Entry& entryOf(const Life<Attributer>& unit, const Ref<SkillData>& record);

    std::vector<Entry> m_entries;
};

} // namespace zel::sample
