// The buffs on a unit. The unit remembers what each of them applied, because the buff's record
// belongs to the caster and may have other gains, or be gone, by the time the buff ends.

#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/gains/gain_data.h"

#include <algorithm>

namespace zel {
namespace {

// Lists the keys in the tally's order and ignores the counts: presence alone decides, as it does
// in `hasElementTypeBuff` and `hasStatusBuff`.
template <class Key>
std::vector<Key> keysOf(const CarriedBuffs::Tally<Key>& counts) {
    std::vector<Key> keys;
    for (const auto& [key, count] : counts) {
        keys.push_back(key);
    }
    return keys;
}

} // namespace

// The buff joins the carried list before its gains are granted, since the serial from `add` marks
// which copy each gain belongs to. Two adds of one record thus keep separate notes.
void AttributerData::addBuff(BuffData& buff, std::int64_t runningBuffId) {
    grantBuffGains(buff, runningBuffId, m_buffs.add(buff, runningBuffId));
}

void AttributerData::applyBuffGain(BuffData& buff, std::int64_t runningBuffId) {
    std::uint64_t serial = kNotCarried;
    // The first copy of the record serves as a fallback, and a copy with the wanted index id
    // replaces it. With copies (id 7, serial 3) and (id 9, serial 4), id 9 ends at serial 4 and id
    // 8 stays at 3. A buff that is not on the unit keeps `kNotCarried`.
    for (const CarriedBuff& carried : buffList()) {
        if (carried.buff.get() == &buff &&
            (serial == kNotCarried || carried.indexId == runningBuffId)) {
            serial = carried.serial;
        }
    }
    grantBuffGains(buff, runningBuffId, serial);
}

void AttributerData::grantBuffGains(BuffData& buff, std::int64_t runningBuffId,
                                    std::uint64_t serial) {
    // All are noted before any is routed: routing one may change the buff's level, and so its list.
    for (const Ref<GainData>& gain : buff.getGainList()) {
        const auto isNoted = [&](const BuffGain& noted) {
            return noted.serial == serial && noted.gain == gain;
        };
        // Granting again for the same copy adds no second note, so one revocation is enough to
        // undo it.
        if (std::ranges::none_of(m_buffGains, isNoted)) {
            m_buffGains.push_back({buff, serial, gain, gain->gainConfig(), buff.buffId()});
        }
    }
    const int stacks = buff.getStacking(runningBuffId);
    // An index and a copied note stay usable if routing changes `m_buffGains`, where an iterator
    // or reference could dangle.
    for (std::size_t index = 0; index < m_buffGains.size(); ++index) {
        const BuffGain granted = m_buffGains[index];
        // The serial alone is not enough, because all buffs that are not on the unit share
        // `kNotCarried`. The handle is tested because routing an earlier gain may have released
        // this one.
        if (granted.serial == serial && granted.buff.get() == &buff && granted.gain) {
            applyAttributerGain(*granted.gain, stacks);
        }
    }
}

void AttributerData::removeBuff(const Ref<BuffData>& buff) {
    const auto oldest = std::ranges::find(buffList(), buff, &CarriedBuff::buff);
    if (oldest != buffList().end()) {
        removeBuffAt(oldest - buffList().begin());
    }
}

void AttributerData::removeBuff(const Ref<BuffData>& buff, std::int64_t runningBuffId) {
    const auto copy = std::ranges::find_if(buffList(), [&](const CarriedBuff& carried) {
        return carried.buff == buff && carried.indexId == runningBuffId;
    });
    if (copy != buffList().end()) {
        removeBuffAt(copy - buffList().begin());
    }
}

void AttributerData::removeControlBuff() {
    // Goes from the back, because a walk from the front would step over the entry that moves into
    // a freed place.
    for (std::size_t index = buffList().size(); index-- > 0;) {
        if (BuffData::isControlBuff(buffList().at(index).status)) {
            removeBuffAt(index);
        }
    }
}

// Gains applied before the buff was on the unit are noted under `kNotCarried`, so the second pass
// is needed to take them back too. That pass covers all such notes of this buff, whichever copy is
// removed.
void AttributerData::removeBuffAt(std::size_t index) {
    const CarriedBuff carried = m_buffs.removeAt(index);
    revokeBuffGains(carried.buff, carried.serial);
    revokeBuffGains(carried.buff, kNotCarried);
}

// The oldest note picks the serial, and all the buff's gains under that serial go together; other
// copies keep theirs.
void AttributerData::removeBuffGain(const Ref<BuffData>& buff) {
    const auto oldest = std::ranges::find(m_buffGains, buff, &BuffGain::buff);
    if (oldest != m_buffGains.end()) {
        revokeBuffGains(buff, oldest->serial);
    }
}

void AttributerData::revokeBuffGains(const Ref<BuffData>& buff, std::uint64_t serial) {
    for (std::size_t index = 0; index < m_buffGains.size();) {
        const BuffGain granted = m_buffGains[index];
        if (granted.buff == buff && granted.serial == serial) {
            // The note has to go before the revocation, which searches the remaining notes for
            // another user of the gain and would otherwise find this one. The index stays put, as
            // the next note has moved into its place.
            m_buffGains.erase(m_buffGains.begin() + static_cast<std::ptrdiff_t>(index));
            revokeBuffGain(granted);
        } else {
            ++index;
        }
    }
}

bool AttributerData::hasElementTypeBuff(cfg::battle::ElementalType element) const {
    return m_buffs.elementMap().contains(element);
}

bool AttributerData::hasStatusBuff(cfg::battle::StatusType status) const {
    return m_buffs.statusMap().contains(status);
}

std::vector<cfg::battle::ElementalType> AttributerData::getElementTypeList() const {
    return keysOf(m_buffs.elementMap());
}

std::vector<cfg::battle::StatusType> AttributerData::getStatusTypeList() const {
    return keysOf(m_buffs.statusMap());
}

} // namespace zel
