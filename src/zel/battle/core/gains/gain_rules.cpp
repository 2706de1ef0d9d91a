/*
 * Decides whether a gain may go to a holder, by its prerequisite cards and then its targets. Both
 * public overloads share one template and differ only in the tag type. The gain must have a row,
 * since its cards and targets are read from there.
 */
#include "zel/battle/core/gains/gain_rules.h"

#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_data.h"
#include "zel/battle/core/gains/gain_data.h"

#include <algorithm>

namespace zel {
namespace {

using cfg::battle::GainSourceType;
using cfg::battle::GainTargetType;
using cfg::battle::SkillGainTarget;

bool hasPrerequisite(const GainData& gain) {
    const auto isUnlocked = [](int cardId) {
        return BattleAOT::DefenceData().isCardUnlocked(cardId);
    };
    // One unlocked card is enough; an empty list asks for nothing.
    return gain.preCard().empty() || std::ranges::any_of(gain.preCard(), isUnlocked);
}

template <class Tag>
bool namesHolder(const SkillGainTarget& target, int holderId, std::span<const Tag> tags) {
    switch (target.IdType) {
    case GainTargetType::Id:
        return target.TargetId == holderId;
    case GainTargetType::Tag:
    case GainTargetType::Type:
        // The target's id is read as a tag here, so a holder without tags never matches.
        return std::ranges::find(tags, static_cast<Tag>(target.TargetId)) != tags.end();
    case GainTargetType::All:
        return true;
    default:
        return false;
    }
}

template <class Tag>
bool isMeantFor(const GainData& gain, GainSourceType kind, int holderId,
                std::span<const Tag> tags) {
    return hasPrerequisite(gain) &&
           std::ranges::any_of(gain.skillGainTargets(), [&](const SkillGainTarget& target) {
               // Kind and name must match in the same target: with targets "Skill, id 7" and
               // "Bullet, all", skill 8 is refused and bullet 8 accepted.
               return target.Type == kind && namesHolder(target, holderId, tags);
           });
}

} // namespace

bool isGainCanApply(const GainData& gain, GainSourceType sourceType, int targetId,
                    std::span<const int> tagOrTypeList) {
    return isMeantFor(gain, sourceType, targetId, tagOrTypeList);
}

bool isGainCanApply(const GainData& gain, GainSourceType sourceType, int targetId,
                    std::span<const cfg::battle::GroupType> groupTypes) {
    return isMeantFor(gain, sourceType, targetId, groupTypes);
}

} // namespace zel
