// How gains reach a unit and its records, and how they leave again.

#include "zel/battle/core/attributers/attributer_data.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/buff_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/core/effects/call_data.h"
#include "zel/battle/core/gains/gain_data.h"
#include "zel/battle/core/gains/gain_rules.h"
#include "zel/battle/core/gains/gain_target_data.h"
#include "zel/battle/core/record_handles.h"
#include "zel/battle/core/skills/skill_data.h"
#include "zel/services/log/log_util.h"

#include <algorithm>

namespace zel {
namespace {

using cfg::battle::AttributerType;
using cfg::battle::GainSourceType;
using cfg::battle::SkillGain;

// `None` marks a type that no gain row can address as a unit; `visitCandidates` then passes the
// unit over but still visits its records.
GainSourceType targetKindOf(AttributerType unit) {
    switch (unit) {
    case AttributerType::Hero:
        return GainSourceType::Hero;
    case AttributerType::Weapon:
        return GainSourceType::Weapon;
    case AttributerType::Enemy:
        return GainSourceType::Monster;
    case AttributerType::Wall:
        return GainSourceType::Wall;
    default:
        return GainSourceType::None;
    }
}

bool hasTarget(const SkillGain& row, GainSourceType kind) {
    return std::ranges::any_of(row.SkillGainTarget,
                               [kind](const auto& target) { return target.Type == kind; });
}

bool hasUnitTarget(const SkillGain& row) {
    return hasTarget(row, GainSourceType::Hero) || hasTarget(row, GainSourceType::Weapon) ||
           hasTarget(row, GainSourceType::Monster) || hasTarget(row, GainSourceType::Wall);
}

/// Visits the cached records of each kind that is `wanted`. A visit may build more records, as a
/// gain that grants an aura does; those of the kind being walked are left out.
template <class Wanted, class Visit>
void visitRecords(const AttributerMap& caches, const Wanted& wanted, const Visit& visit) {
    const auto visitCache = [&](GainSourceType kind, const auto& cache) {
        // The size is read before the first visit and counted down: if a visit to one of 3 records
        // adds a fourth, the walk still ends after 3. An unwanted kind starts at 0 and is not
        // walked.
        std::size_t left = wanted(kind) ? cache.size() : 0;
        for (auto entry = cache.begin(); left > 0 && entry != cache.end(); ++entry, --left) {
            visit(*entry->second);
        }
    };
    // Each size is read when its kind's turn comes, so a buff record built while the skills are
    // visited is still reached, whereas a skill record built while the buffs are visited is not.
    visitCache(GainSourceType::Skill, caches.skillMap);
    visitCache(GainSourceType::Affect, caches.affectMap);
    visitCache(GainSourceType::Bullet, caches.bulletMap);
    visitCache(GainSourceType::Buff, caches.buffMap);
    visitCache(GainSourceType::Call, caches.callMap);
    visitCache(GainSourceType::EventValue, caches.eventMap);
}

/// Visits the unit and its records, as far as the row has targets of their kinds.
template <class Visit>
void visitCandidates(AttributerData& unit, const SkillGain& row, const Visit& visit) {
    // Any unit target lets the unit through, even one of another kind: a hero is visited for a row
    // that targets only weapons. The visitor has to narrow this down, as `applyAttributerGain`
    // does with `isTargetOf`.
    if (hasUnitTarget(row) && targetKindOf(unit.attributerType()) != GainSourceType::None) {
        visit(unit);
    }
    visitRecords(
        unit.attributerMap(), [&row](GainSourceType kind) { return hasTarget(row, kind); }, visit);
}

bool holds(const std::vector<Ref<GainData>>& gains, const Ref<GainData>& gain) {
    return std::ranges::find(gains, gain) != gains.end();
}

} // namespace

// Only a weapon adds its weapon type to the tags; the other kinds are matched by their group types
// alone.
bool AttributerData::isTargetOf(const GainData& gain) const {
    const GainSourceType kind = targetKindOf(attributerType());
    std::vector<cfg::battle::GroupType> tags = groupType();
    if (kind == GainSourceType::Weapon) {
        // Targets name weapon types and group types by their numbers alike.
        tags.insert(tags.begin(), static_cast<cfg::battle::GroupType>(weaponType()));
    }
    return isGainCanApply(gain, kind, attributerId(), tags);
}

void AttributerData::addModifiers(const GainData& gain, int count) {
    attributes()->AddGainAttr(gain.gainTag(), gain.baseAttrGain(), count);
}

bool AttributerData::removeModifiers(std::string_view gainTag, UnitGainRows unitRows) {
    AttributesData& own = *attributes();
    // Asked before the removal, which would change the answer. The caller learns whether the tag
    // was held, and a tag that was not is left alone.
    const bool isHeld = own.HasGain(gainTag);
    if (isHeld) {
        own.RemoveGainAttr(gainTag, unitRows);
    }
    return isHeld;
}

// Keeps `m_finalGains` true to where the gain was last applied, so that `reapplyGain` does not put
// it back on the final layers.
void AttributerData::onGainApplied(const GainData& gain) {
    std::erase_if(m_finalGains, [&gain](const Ref<GainData>& held) { return held.get() == &gain; });
}

// The earlier application is removed first, so a repeat replaces it and does not add to it. The
// larger stack count wins: 0 passed with 3 on the gain applies 3, and 5 passed with 3 applies 5.
// Registration follows the removal, so the unit ends up registered as a target.
void AttributerData::applyFinalGain(GainData& gain, int stacks) {
    removeFinalGain(gain);
    attributes()->AddFinalGainAttr(gain.gainTag(), gain.baseAttrGain(),
                                   std::max(stacks, gain.stacks()));
    gain.gainTargetData()->add(this);
    addLiveHandle(m_finalGains, Ref(&gain));
}

// Puts the gain back on the layers it was last applied to. On the final layers no stack count is
// passed, so the gain's own count is used.
void AttributerData::reapplyGain(GainData& gain) {
    if (holds(m_finalGains, gain)) {
        applyFinalGain(gain);
    } else {
        applyGain(gain);
    }
}

const std::vector<Ref<GainData>>& AttributerData::applyGainDatas() const {
    dropStaleHandles(m_applyGainDatas);
    return m_applyGainDatas;
}

void AttributerData::applyAttributerGain(GainData& gain, int stacks) {
    // A buff's own gain is released on the way when it changes that buff's level.
    const Ref<GainData> routed = gain;
    // A second routing is ignored even when it brings another stack count.
    if (holds(m_applyGainDatas, routed)) {
        return;
    }
    visitCandidates(*this, deref(gain.gainConfig()), [&](GainHolder& holder) {
        // An earlier visit may have released the gain, in which case the remaining candidates are
        // skipped and `gain` is not touched again.
        if (!routed) {
            return;
        }
        // The unit's own `applyAttributerGain` is this routing; each record tests itself.
        if (&holder != this) {
            holder.applyAttributerGain(*routed, stacks);
        } else if (isTargetOf(*routed)) {
            applyGain(*routed, stacks);
        }
    });
    addLiveHandle(m_applyGainDatas, routed);
}

void AttributerData::removeAttributerGain(GainData& gain) {
    // The erase is both the test and the update: a gain that was not routed here, or was already
    // taken back, does nothing. Candidates are asked without `isTargetOf`, so a unit that the gain
    // passed over is asked as well.
    if (std::erase(m_applyGainDatas, Ref(&gain)) > 0) {
        visitCandidates(*this, deref(gain.gainConfig()), [&](GainHolder& holder) {
            if (&holder != this) {
                holder.removeAttributerGain(gain);
            } else {
                removeGain(gain);
            }
        });
    }
}

void AttributerData::clearAllGains() {
    // Released gains go first, because the loop dereferences each handle that is left. Each gain
    // leaves its registry before its handle is popped. The notes in `m_buffGains` stay, so a buff
    // that ends later can still take its modifiers off.
    dropStaleHandles(m_applyGainDatas);
    while (!m_applyGainDatas.empty()) {
        leaveRegistryOf(*m_applyGainDatas.back());
        m_applyGainDatas.pop_back();
    }
}

void AttributerData::leaveRegistryOf(const GainData& gain) {
    GainTargetData* const registry = gain.gainTargetData().get();
    if (registry == nullptr) {
        LogUtil::LogWarning("增益数据的增益目标数据为空，无法移除增益目标！");
        return;
    }
    registry->remove(this);
    // Every kind of record is visited, not just those the gain's row targets, and the row is not
    // needed.
    visitRecords(
        m_attributerMap, [](GainSourceType) { return true; },
        [registry](GainHolder& record) { registry->remove(record); });
}

// Built from the row and buff id kept in the note, so it works after the gain's release. The
// result shares one string and lasts until the next call.
const std::string& AttributerData::tagOf(const BuffGain& granted) {
    GainData::writeTag(m_spareTag, GainType::Buff, granted.row->Id, granted.buffId);
    return m_spareTag;
}

// Expects the note to be gone from `m_buffGains` already. Two questions are settled apart: whether
// another note holds the same gain record, and whether another grants the same tag. If two buff
// records with the same buff id grant row 20 through separate gain records, ending the first takes
// its record out of the registry but leaves the modifiers; ending the second removes them.
void AttributerData::revokeBuffGain(const BuffGain& revoked) {
    const auto isSameRecord = [&](const BuffGain& other) { return other.gain == revoked.gain; };
    const auto hasSameTag = [&](const BuffGain& other) {
        return other.row->Id == revoked.row->Id && other.buffId == revoked.buffId;
    };
    // A released gain has no registry left to leave, but its modifiers are still handled below.
    if (revoked.gain && std::ranges::none_of(m_buffGains, isSameRecord)) {
        std::erase(m_applyGainDatas, revoked.gain);
        leaveRegistryOf(*revoked.gain);
    }
    if (std::ranges::none_of(m_buffGains, hasSameTag)) {
        const std::string& tag = tagOf(revoked);
        // The noted row and tag are used in place of the gain, which may be gone by now.
        visitCandidates(*this, *revoked.row, [&](GainHolder& holder) {
            holder.removeModifiers(tag, revoked.row->BaseAttrGain);
        });
    }
}

void AttributerData::removeAllBuffGain() {
    // The notes are only read, so a later `removeBuff` still finds them and can clear the unit's
    // records, which this leaves untouched.
    for (const BuffGain& granted : m_buffGains) {
        if (granted.serial == kNotCarried || !hasTarget(*granted.row, GainSourceType::Monster)) {
            continue;
        }
        // A live gain is removed through its record; for a released one, the tag and row in the
        // note are all that remains to find its modifiers.
        if (granted.gain) {
            removeGain(*granted.gain);
        } else {
            removeModifiers(tagOf(granted), granted.row->BaseAttrGain);
        }
    }
}

} // namespace zel
