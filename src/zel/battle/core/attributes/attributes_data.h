#pragma once

#include "zel/battle/core/attributes/attribute_container.h"
#include "zel/config/enums/unit_enums.h"

namespace zel {

/// The attributes of a unit: a hero, a weapon, the wall or an enemy.
///
/// A gain whose rows name `MaxHealthPoint` keeps the unit's share of health: the base of
/// `HealthPoint` becomes that share of the new maximum, in single precision and rounded up.
/// Here records too are removed by prefix, so removing "Card|1" also forgets "Card|12".
class AttributesData final
    : public AttributeContainer<cfg::battle::AttributeType, cfg::battle::BaseAttr,
                                cfg::battle::GainBaseAttr> {
public:
    using AttributeTypeIndex = AttributeIndex<cfg::battle::AttributeType>;

    AttributesData();

    /// A container from the reference pool, with its bases set from the rows and the rest 0.
    [[nodiscard]] static Ref<AttributesData> Create(cfg::battle::AttributerType type,
                                                    Rows rows = {});

    [[nodiscard]] static std::span<const cfg::battle::AttributeType> AttributeTypeArray() {
        return AttributeTypeIndex::IndexToEnum();
    }

    [[nodiscard]] cfg::battle::AttributerType attributerType() const { return m_attributerType; }

    /// Every walking enemy asks each frame, so this goes straight to the attribute.
    [[nodiscard]] int getMoveSpeed() const {
        if (m_moveSpeedAttr == nullptr) {
            m_moveSpeedAttr = findAttr(cfg::battle::AttributeType::MoveSpeed);
        }
        return m_moveSpeedAttr != nullptr ? m_moveSpeedAttr->value() : 0;
    }

    void AddGainAttr(std::string_view key, GainRows rows, int count = 1);

    /// A gain on the final layers. A key names either a normal gain or a final one.
    void AddFinalGainAttr(std::string_view key, GainRows rows, int count = 1);

    /// Without the gain's rows the health is left as it is.
    void RemoveGainAttr(std::string_view key, GainRows rows = {});
    void RemoveFinalGainAttr(std::string_view key, GainRows rows = {}) {
        RemoveGainAttr(key, rows);
    }

    /// Adds the present values of some of the equipment's attributes, as one fixed gain.
    void AddEquipAttr(std::string_view key, AttributesData& equipment,
                      std::span<const cfg::battle::AttributeType> kinds);

    /// Without the equipment the health is left as it is.
    void RemoveEquipAttr(std::string_view key, const AttributesData* equipment = nullptr);

    using AttributeContainer::RecordGain;
    void RecordGain(std::string_view key, std::string_view text, int count = 1);
    void RecordFinalGain(std::string_view key, GainRows rows, int count = 1);

    void Clear() override;

private:
    void addGain(std::string_view key, GainRows rows, int count, Layers layers);

    /// None for health over a maximum of 0, which is no share of anything.
    [[nodiscard]] std::optional<float> healthRatio();
    [[nodiscard]] std::optional<float> healthRatioToKeep(GainRows rows);
    void restoreHealth(std::optional<float> ratio);

    cfg::battle::AttributerType m_attributerType = cfg::battle::AttributerType::None;
    mutable const Numeric* m_moveSpeedAttr = nullptr;
};

} // namespace zel
