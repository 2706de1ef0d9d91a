#pragma once

#include "zel/battle/core/attributes/attribute_container.h"

namespace zel {

/// The attributes of a skill.
class SkillAttrData final
    : public AttributeContainer<cfg::battle::AttrSkillType, cfg::battle::SkillAttr,
                                cfg::battle::GainSkillAttr> {
public:
    using AttrSkillTypeIndex = AttributeIndex<cfg::battle::AttrSkillType>;

    SkillAttrData();

    /// A container from the reference pool, with its bases set from the rows.
    [[nodiscard]] static Ref<SkillAttrData> Create(Rows rows);

    /// Unlike the other containers, this one does not record a gain without stacks.
    void AddGainAttr(std::string_view key, GainRows rows, int count = 1);
};

} // namespace zel
