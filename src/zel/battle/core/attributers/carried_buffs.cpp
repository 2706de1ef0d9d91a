/*
 * Keeps a unit's buff list and its tallies in step. Arrival and removal both go through `count`,
 * with opposite steps and the values stored at arrival, so a removal takes back exactly what was
 * added even if the buff's record has changed since.
 */
#include "zel/battle/core/attributers/carried_buffs.h"

#include "zel/battle/core/effects/buff_data.h"

namespace zel {
namespace {

using cfg::battle::StatusType;

// `None` is not counted. A key that falls to 0 is erased, so the maps list just the keys that are
// present.
template <class Key>
void tally(CarriedBuffs::Tally<Key>& counts, Key key, int step) {
    if (key == Key::None) {
        return;
    }
    int& count = counts[key];
    count += step;
    if (count == 0) {
        counts.erase(key);
    }
}

} // namespace

std::uint64_t CarriedBuffs::add(BuffData& buff, std::int64_t indexId) {
    m_list.push_back({.buff = buff,
                      .indexId = indexId,
                      .serial = ++m_lastSerial,
                      .element = buff.elementType(),
                      .status = buff.statusType(),
                      .isDebuff = buff.isDebuff()});
    count(m_list.back(), 1);
    return m_lastSerial;
}

CarriedBuff CarriedBuffs::removeAt(std::size_t index) {
    const CarriedBuff carried = m_list.at(index);
    m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(index));
    count(carried, -1);
    return carried;
}

// `m_lastSerial` is kept, so serials from before the clear are not handed out again.
void CarriedBuffs::clear() {
    m_list.clear();
    m_elementMap.clear();
    m_statusMap.clear();
    m_counters = {};
}

void CarriedBuffs::count(const CarriedBuff& carried, int step) {
    const StatusType status = carried.status;
    tally(m_elementMap, carried.element, step);
    tally(m_statusMap, status, step);
    if (status == StatusType::Invulnerability) {
        m_counters.invincibleCount += step;
    }
    if (status == StatusType::ImmunityDamage) {
        m_counters.immuneDamageCount += step;
    }
    // One invulnerability buff raises both `invincibleCount` and `immuneControlCount`.
    if (status == StatusType::ImmunityControl || status == StatusType::Invulnerability) {
        m_counters.immuneControlCount += step;
    }
    if (carried.isDebuff) {
        m_counters.debuffCount += step;
    }
    if (BuffData::isControlBuff(status)) {
        m_counters.controlCount += step;
    }
}

} // namespace zel
