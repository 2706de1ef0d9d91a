#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ref.h"
#include "zel/battle/core/fwd.h"
#include "zel/config/enums.h"

#include <cstdint>
#include <vector>

namespace zel {

/// One arrival of a buff on a unit, with what it counted for then. The buff's record belongs to
/// the caster: it may change or be released while the buff lasts.
struct CarriedBuff {
    Ref<BuffData> buff;
    std::int64_t indexId = 0;
    /// Tells the copies of one buff apart; never 0.
    std::uint64_t serial = 0;
    cfg::battle::ElementalType element{};
    cfg::battle::StatusType status{};
    bool isDebuff = false;
};

/// The buffs on one unit in order of arrival, with the tallies that answer a hit's questions
/// without a walk over them.
class CarriedBuffs {
public:
    /// How many buffs have each key, in order of arrival. A key goes with its last buff.
    template <class Key>
    using Tally = OrderedMap<Key, int>;

    struct Counters {
        int invincibleCount = 0;
        int immuneDamageCount = 0;
        int immuneControlCount = 0;
        int debuffCount = 0;
        int controlCount = 0;
    };

    /// The serial of the new copy.
    std::uint64_t add(BuffData& buff, std::int64_t indexId);
    CarriedBuff removeAt(std::size_t index);
    void clear();

    [[nodiscard]] const std::vector<CarriedBuff>& list() const { return m_list; }
    [[nodiscard]] const Counters& counters() const { return m_counters; }
    [[nodiscard]] const auto& elementMap() const { return m_elementMap; }
    [[nodiscard]] const auto& statusMap() const { return m_statusMap; }

private:
    /// `step` is 1 for a buff that arrives and -1 for one that leaves.
    void count(const CarriedBuff& carried, int step);

    std::vector<CarriedBuff> m_list;
    Tally<cfg::battle::ElementalType> m_elementMap;
    Tally<cfg::battle::StatusType> m_statusMap;
    Counters m_counters;
    std::uint64_t m_lastSerial = 0;
};

} // namespace zel
