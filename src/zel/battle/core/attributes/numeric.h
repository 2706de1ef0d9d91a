#pragma once

#include "zel/base/enum.h"
#include "zel/battle/core/attributes/modifier_collection.h"

#include <array>

namespace zel {

ZEL_ENUM(NumericType, Int, Float);

/// The layers of a `Numeric`. Only integer modifiers count in the additive layers, and only float
/// ones in the percentage layers.
ZEL_ENUM(ModifierType, Add, Percent, FinalAdd, FinalPercent);

/// One attribute: an integer base under four layers of keyed modifiers.
///
///     value = round((1 + finalPercent) * (round((1 + percent) * (base + add)) + finalAdd))
///
/// Products are single precision and halves round to even. The result is stored, so reading costs
/// the same under any number of modifiers. It is 0 until the first update.
class Numeric {
public:
    /// An int-typed attribute.
    explicit Numeric(int baseValue) : m_baseValue(baseValue) {}

    /// A float-typed attribute, kept in whole steps of `numberScale`.
    Numeric(int baseValue, float numberScale)
        : m_numberScale(numberScale), m_valueType(NumericType::Float), m_baseValue(baseValue) {}

    /// For a float-typed attribute this logs an error and rounds `floatValue`.
    [[nodiscard]] int value() const {
        return m_valueType == NumericType::Int ? m_value : misreadAsInt();
    }

    /// For an int-typed attribute this logs an error and converts `value`.
    [[nodiscard]] float floatValue() const {
        return m_valueType == NumericType::Float ? m_floatValue : misreadAsFloat();
    }

    /// The result before the scale, for either type.
    [[nodiscard]] int intValue() const { return m_value; }

    /// The value over the base; not finite for a base of 0.
    [[nodiscard]] float changeScale() const;

    [[nodiscard]] NumericType valueType() const { return m_valueType; }
    [[nodiscard]] float numberScale() const { return m_numberScale; }
    [[nodiscard]] int baseValue() const { return m_baseValue; }
    [[nodiscard]] int minValue() const { return m_minValue; }

    // The sums of the layers, as of the last full update.
    [[nodiscard]] int add() const { return m_add; }
    [[nodiscard]] float percentAdd() const { return m_percentAdd; }
    [[nodiscard]] int finalAdd() const { return m_finalAdd; }
    [[nodiscard]] float finalPercentAdd() const { return m_finalPercentAdd; }

    /// Drops the base and every modifier. The type, the scale and the minimum stay.
    void Reset();

    void SetBase(int value, bool update = true);

    /// For hits and heals: these use the stored sums and walk no modifiers.
    void AddBase(int value);
    void MinusBase(int value);

    /// 0 means no minimum.
    void SetMin(int value);

    void AddModifier(ModifierType type, IntModifier modifier, bool shouldUpdateValue = true);
    void AddModifier(ModifierType type, FloatModifier modifier, bool shouldUpdateValue = true);

    /// Adds `count` equal modifiers and updates once. A count below 1 does nothing.
    void addStacks(ModifierType type, std::string_view key, int value, int count);
    void addStacks(ModifierType type, std::string_view key, float value, int count);

    /// Removes every modifier whose key *begins with* `gainKey`. False when there is none.
    bool RemoveModifier(std::string_view gainKey);

    /// The full update: sums the layers again and computes the value.
    void UpdateValue();

    [[nodiscard]] std::string ToString() const;

private:
    [[nodiscard]] ModifierCollection& layer(ModifierType type);
    [[nodiscard]] ModifierCollection& layerToAddTo(ModifierType type);
    [[nodiscard]] int misreadAsInt() const;
    [[nodiscard]] float misreadAsFloat() const;

    template <class Value>
    void addEqualModifiers(ModifierType type, std::string_view key, Value value, int count);
    void computeFromSums();

    int m_value = 0;
    float m_floatValue = 0.0F;
    float m_numberScale = 1.0F;
    NumericType m_valueType = NumericType::Int;
    int m_baseValue = 0;
    int m_add = 0;
    float m_percentAdd = 0.0F;
    int m_finalAdd = 0;
    float m_finalPercentAdd = 0.0F;
    int m_minValue = 0;
    /// Those that have had a modifier since `Reset`. A removal is offered to every attribute of a
    /// container, and this spares it the memory of all the other layers.
    std::array<bool, 4> m_isLayerUsed{};
    std::array<ModifierCollection, 4> m_layers;
};

} // namespace zel
