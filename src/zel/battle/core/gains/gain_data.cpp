/*
 * Builds gains from a config row or from loose attribute changes, and gives each one a tag and a
 * registry of holders. A change of stacks is stored here and then carried to the holders by the
 * registry. The tag and the registry are set during creation, before the gain can be applied.
 */
#include "zel/battle/core/gains/gain_data.h"

#include "zel/base/format.h"
#include "zel/battle/core/gains/gain_target_data.h"
#include "zel/battle/core/record_handles.h"
#include "zel/services/log/log_util.h"

namespace zel {
namespace {

using cfg::battle::GainSourceType;
using cfg::battle::SkillGain;
using cfg::battle::SkillGainTarget;

/// Calls `visit` with the row's attribute changes for one kind of holder. The wall has none.
template <class Visit>
void visitChanges(const SkillGain& row, GainSourceType kind, const Visit& visit) {
    // The lists have different element types, so `visit` must be a generic callable. A kind
    // without a list returns without calling it.
    switch (kind) {
    case GainSourceType::Affect:
        return visit(row.AffectAttrGain);
    case GainSourceType::Bullet:
        return visit(row.BulletAttrGain);
    case GainSourceType::Buff:
        return visit(row.BuffAttrGain);
    case GainSourceType::Call:
        return visit(row.CallAttrGain);
    case GainSourceType::Skill:
        return visit(row.SkillAttrGain);
    case GainSourceType::EventValue:
        return visit(row.EventAttrGain);
    // Units of all three kinds share the base attribute list.
    case GainSourceType::Weapon:
    case GainSourceType::Monster:
    case GainSourceType::Hero:
        return visit(row.BaseAttrGain);
    default:
        return;
    }
}

void reportTargetsWithoutChanges(const SkillGain& row) {
    for (const SkillGainTarget& target : row.SkillGainTarget) {
        visitChanges(row, target.Type, [&](const auto& changes) {
            // A target whose list is empty would change nothing, so it is logged as a gain
            // configuration error, once per such target. Heroes are exempt.
            if (changes.empty() && target.Type != GainSourceType::Hero) {
                LogUtil::Assert(false, formatText("增益配置错误 {0}", row.Id), true);
            }
        });
    }
}

} // namespace

void GainData::writeTag(std::string& tag, GainType gainType, int gainId, int gainMark) {
    // Cleared first because the formatting appends; a caller can thus reuse one string. Card, 1001
    // and mark 5 give "Card|1001|5", while mark 0 gives "Card|1001".
    tag.clear();
    appendFormatted(tag, gainMark > 0 ? "{0}|{1}|{2}" : "{0}|{1}", gainType, gainId, gainMark);
}

Ref<GainData> GainData::Create(const SkillGain& row, GainType gainType, int gainMark) {
    const auto gain = ReferencePool::acquire<GainData>();
    gain->m_gainConfig = &row;
    gain->m_gainType = gainType;
    writeTag(gain->m_gainTag, gainType, row.Id, gainMark);
    for (const SkillGainTarget& target : row.SkillGainTarget) {
        gain->m_gainTargetTypes.insert(target.Type);
    }
    gain->m_gainTargetData = GainTargetData::Create(*gain);
    reportTargetsWithoutChanges(row);
    return gain;
}

Ref<GainData> GainData::Create(std::span<const cfg::battle::GainBaseAttr> baseAttrGain,
                               GainType gainType, std::string_view gainMark) {
    const auto gain = ReferencePool::acquire<GainData>();
    // Copied, so the caller's span need not outlive this call.
    gain->m_baseAttrGain.assign(baseAttrGain.begin(), baseAttrGain.end());
    gain->m_gainType = gainType;
    appendFormatted(gain->m_gainTag, "{0}|{1}", gainType, gainMark);
    gain->m_gainTargetData = GainTargetData::Create(*gain);
    return gain;
}

Ref<GainData> GainData::Clone(const GainData& gain) {
    // Needs a gain with a row, since `row` throws otherwise. A clone of an unmarked gain has the
    // same tag as its source, so on one holder they replace each other.
    const Ref<GainData> clone = Create(gain.row(), gain.m_gainType);
    clone->setStacks(gain.m_stacks);
    return clone;
}

void GainData::setStacks(int stacks) {
    // The registry reads the count back from the gain, so it must be stored before the update. Do
    // not touch the gain after that call: a holder may have released it.
    m_stacks = stacks;
    m_gainTargetData->updateStacks();
}

std::string GainData::ToString() const {
    if (m_gainConfig == nullptr) {
        return m_gainTag;
    }
    std::string text = formatText("{{{0}|{1} ", m_gainTag, m_stacks);
    for (const SkillGainTarget& target : skillGainTargets()) {
        appendFormatted(text, "{0}|{1}|{2}, ", target.Type, target.IdType, target.TargetId);
        visitChanges(row(), target.Type, [&text](const auto& changes) {
            for (const auto& change : changes) {
                const bool isFixed = change.Type == cfg::battle::ValueType::Fixed;
                // The labels mean "fixed value" and "per ten thousand"; in the latter, 500 stands
                // for 5%.
                appendFormatted(text, "{0}|{1}|{2}, ", change.Attr, isFixed ? "固定值" : "万分比",
                                change.Value);
            }
        });
    }
    return text + "}";
}

void GainData::Clear() {
    m_gainType = GainType::None;
    m_gainConfig = nullptr;
    m_baseAttrGain.clear();
    m_gainTag.clear();
    // A reused gain must start at one stack again, like a new one.
    m_stacks = 1;
    m_gainTargetTypes.clear();
    releaseOwned(m_gainTargetData);
}

} // namespace zel
