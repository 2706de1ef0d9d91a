#pragma once

#include "zel/battle/core/attributes/recycling_list.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zel {

namespace detail {
[[nodiscard]] std::uint64_t nextModifierIdentity();
} // namespace detail

/// One keyed change to a `Numeric`. A modifier equals its copies and no other, however alike.
template <class Value>
class Modifier {
public:
    Modifier() = default;
    Modifier(std::string_view key, Value value) { become(key, value); }

    [[nodiscard]] const std::string& key() const { return m_key; }
    [[nodiscard]] Value value() const { return m_value; }

    bool operator==(const Modifier& other) const { return m_identity == other.m_identity; }

private:
    friend class ModifierCollection;

    void become(std::string_view key, Value value) {
        m_key = key;
        m_value = value;
        m_identity = detail::nextModifierIdentity();
    }

    std::string m_key;
    Value m_value{};
    std::uint64_t m_identity = 0;
};

using IntModifier = Modifier<int>;
using FloatModifier = Modifier<float>;

/// The modifiers of one layer of a `Numeric`, in order of arrival.
class ModifierCollection {
public:
    [[nodiscard]] std::span<const IntModifier> intModifiers() const { return m_ints.items(); }
    [[nodiscard]] std::span<const FloatModifier> floatModifiers() const { return m_floats.items(); }

    [[nodiscard]] int intSum() const;

    /// Adds in list order, on which the last bit of the result depends.
    [[nodiscard]] float floatSum() const;

    void AddModifier(IntModifier modifier);
    void AddModifier(FloatModifier modifier);

    /// Makes the modifier in place, which allocates nothing once the layer has been used.
    void emplace(std::string_view key, int value);
    void emplace(std::string_view key, float value);

    /// Removes the first occurrence of that very modifier. False when there is none.
    bool RemoveModifier(const IntModifier& modifier);
    bool RemoveModifier(const FloatModifier& modifier);

    /// Removes every modifier whose key begins with `prefix`. False when there is none.
    bool removeByPrefix(std::string_view prefix);

    void ClearModifiers();

private:
    RecyclingList<IntModifier> m_ints;
    RecyclingList<FloatModifier> m_floats;
};

} // namespace zel
