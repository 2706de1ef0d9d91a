/*
 * Computes an attribute in two passes and stores the result along with the sum of each layer. A
 * change of modifiers goes through `UpdateValue`, which renews the sums and then computes, while
 * `AddBase` and `MinusBase` compute from the sums already stored. Whoever adds a modifier with the
 * update turned off must therefore call `UpdateValue` later, or the modifier stays without effect.
 */
#include "zel/battle/core/attributes/numeric.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/services/log/log_util.h"

namespace zel {

namespace {

int applyLayers(int value, int add, float percent) {
    return roundToInt((1.0F + percent) * toFloat(wrappingAdd(value, add)));
}

} // namespace

float Numeric::changeScale() const {
    if (m_valueType == NumericType::Float) {
        // The float value already contains the scale, so the scale is multiplied into the base to
        // cancel out. A base of 200 and a result of 250 give 1.25 for either type.
        return m_floatValue / (m_numberScale * toFloat(m_baseValue));
    }
    return toFloat(m_value) / toFloat(m_baseValue);
}

void Numeric::Reset() {
    // The value is 0 here even under a positive minimum, which applies again from the next update.
    m_value = 0;
    m_floatValue = 0.0F;
    m_baseValue = 0;
    m_add = 0;
    m_percentAdd = 0.0F;
    m_finalAdd = 0;
    m_finalPercentAdd = 0.0F;
    m_isLayerUsed = {};
    for (ModifierCollection& modifiers : m_layers) {
        modifiers.ClearModifiers();
    }
}

void Numeric::SetBase(int value, bool update) {
    m_baseValue = value;
    if (update) {
        UpdateValue();
    }
}

void Numeric::AddBase(int value) {
    m_baseValue = wrappingAdd(m_baseValue, value);
    computeFromSums();
}

void Numeric::MinusBase(int value) {
    m_baseValue = wrappingSubtract(m_baseValue, value);
    computeFromSums();
}

void Numeric::SetMin(int value) {
    m_minValue = value;
    UpdateValue();
}

void Numeric::AddModifier(ModifierType type, IntModifier modifier, bool shouldUpdateValue) {
    layerToAddTo(type).AddModifier(std::move(modifier));
    if (shouldUpdateValue) {
        UpdateValue();
    }
}

void Numeric::AddModifier(ModifierType type, FloatModifier modifier, bool shouldUpdateValue) {
    layerToAddTo(type).AddModifier(std::move(modifier));
    if (shouldUpdateValue) {
        UpdateValue();
    }
}

template <class Value>
void Numeric::addEqualModifiers(ModifierType type, std::string_view key, Value value, int count) {
    if (count < 1) {
        return;
    }
    // One modifier per stack: a float sum is not the same as a product.
    for (int stack = 0; stack < count; ++stack) {
        layerToAddTo(type).emplace(key, value);
    }
    UpdateValue();
}

void Numeric::addStacks(ModifierType type, std::string_view key, int value, int count) {
    addEqualModifiers(type, key, value, count);
}

void Numeric::addStacks(ModifierType type, std::string_view key, float value, int count) {
    addEqualModifiers(type, key, value, count);
}

bool Numeric::RemoveModifier(std::string_view gainKey) {
    bool isChanged = false;
    // The loop goes on after a hit, because one gain may have modifiers in several layers.
    for (std::size_t index = 0; index < m_layers.size(); ++index) {
        if (m_isLayerUsed[index] && m_layers[index].removeByPrefix(gainKey)) {
            isChanged = true;
        }
    }
    if (isChanged) {
        UpdateValue();
    }
    return isChanged;
}

void Numeric::UpdateValue() {
    m_add = layer(ModifierType::Add).intSum();
    m_percentAdd = layer(ModifierType::Percent).floatSum();
    m_finalAdd = layer(ModifierType::FinalAdd).intSum();
    m_finalPercentAdd = layer(ModifierType::FinalPercent).floatSum();
    computeFromSums();
}

std::string Numeric::ToString() const {
    // Reads the fields directly, as the accessor for the wrong type would log an error.
    return m_valueType == NumericType::Int ? toText(m_value) : toText(m_floatValue);
}

ModifierCollection& Numeric::layer(ModifierType type) {
    return checkedAt(m_layers, static_cast<int>(type));
}

ModifierCollection& Numeric::layerToAddTo(ModifierType type) {
    // Without this flag `RemoveModifier` would skip the layer and its modifiers could not be
    // removed by key.
    checkedAt(m_isLayerUsed, static_cast<int>(type)) = true;
    return layer(type);
}

int Numeric::misreadAsInt() const {
    LogUtil::LogError("Numeric value is float, please use floatValue instead.");
    // Rounds the scaled number: 6 steps of 0.5 give 3 here, while `intValue` gives 6.
    return roundToInt(m_floatValue);
}

float Numeric::misreadAsFloat() const {
    LogUtil::LogError("Numeric value is int, please use value instead.");
    return toFloat(m_value);
}

void Numeric::computeFromSums() {
    // The inner result is rounded before the final layers see it. Base 3 with 0.5 percent gives
    // 4.5, so 4, and a final percent of 0.5 makes that 6; unrounded it would be 6.75, so 7.
    const int inner = applyLayers(m_baseValue, m_add, m_percentAdd);
    const int outer = applyLayers(inner, m_finalAdd, m_finalPercentAdd);
    // The minimum bounds the end result, not the inner one. With a minimum of 1 a result of -5
    // becomes 1, but with 0 it stays -5.
    m_value = m_minValue != 0 && outer < m_minValue ? m_minValue : outer;
    // Derived after the minimum is applied, so both types respect it.
    m_floatValue = m_numberScale * toFloat(m_value);
}

} // namespace zel
