#pragma once

#include "zel/battle/core/effects/affect_base_data.h"

/// What the four kinds of effect record share beyond their base, written once over the kind's row
/// and attribute container. The four instantiations are in the source file.

namespace zel {

struct EffectNumbers;

/// A row, and an attribute container that is built from it and takes the record's gains.
template <class Row, class Attributes>
class EffectRecord : public AffectBaseData {
public:
    [[nodiscard]] const Ref<Attributes>& attributes() const { return m_attributes; }
    /// The record releases the container that it holds when it is cleared.
    void attributes(const Ref<Attributes>& container) { m_attributes = container; }

    [[nodiscard]] bool isValid() const final { return m_row != nullptr; }
    [[nodiscard]] std::string GetGainString() const final;

    void Clear() override;

protected:
    void initFromRow(AttributerData& owner, const Ref<SkillData>& skill, const Row& config,
                     const TriggerQueue& triggerQueue);

    [[nodiscard]] const Row& row() const { return deref(m_row); }

    const Row* m_row = nullptr;

private:
    [[nodiscard]] bool isTargetOf(const GainData& gain) const final;
    void addModifiers(const GainData& gain, int count) final;
    bool removeModifiers(std::string_view gainTag, UnitGainRows unitRows) final;

    Ref<Attributes> m_attributes;
};

/// An effect record that deals damage. `Kind` is the enumeration of its attributes.
template <class Row, class Attributes, class Kind>
class DamagingRecord : public EffectRecord<Row, Attributes> {
public:
    [[nodiscard]] const auto& groupType() const { return this->row().GroupType; }
    [[nodiscard]] const auto& damageSource() const { return this->row().DamageSource; }
    [[nodiscard]] cfg::battle::ElementalType elementType() const;

protected:
    /// The record's present share in the damage formula.
    [[nodiscard]] EffectNumbers damageNumbers() const;
};

} // namespace zel
