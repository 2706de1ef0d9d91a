/*
 * Holds the modifiers of one layer in two lists, integer and float, which are summed and removed
 * from separately. List entries are reused, so both ways of adding overwrite a whole entry, key
 * and identity included. Nothing here refreshes a `Numeric`, which has to sum again after a
 * change.
 */
#include "zel/battle/core/attributes/modifier_collection.h"

#include "zel/base/numbers.h"

namespace zel {

namespace {

template <class Value>
bool removeFirst(RecyclingList<Modifier<Value>>& list, const Modifier<Value>& wanted) {
    // Latches at the first match, so later copies stay: removing A from A, B, A leaves B, A.
    bool isFound = false;
    return list.removeIf([&](const Modifier<Value>& modifier) {
        return !isFound && (isFound = modifier == wanted);
    });
}

} // namespace

std::uint64_t detail::nextModifierIdentity() {
    static std::uint64_t last = 0;
    // The first identity is 1, which keeps keyed modifiers distinct from default-made ones, whose
    // identity is 0.
    return ++last;
}

int ModifierCollection::intSum() const {
    int sum = 0;
    for (const IntModifier& modifier : intModifiers()) {
        sum = wrappingAdd(sum, modifier.value());
    }
    return sum;
}

float ModifierCollection::floatSum() const {
    float sum = 0.0F;
    for (const FloatModifier& modifier : floatModifiers()) {
        sum += modifier.value();
    }
    return sum;
}

void ModifierCollection::AddModifier(IntModifier modifier) {
    m_ints.append() = std::move(modifier);
}

void ModifierCollection::AddModifier(FloatModifier modifier) {
    m_floats.append() = std::move(modifier);
}

void ModifierCollection::emplace(std::string_view key, int value) {
    m_ints.append().become(key, value);
}

void ModifierCollection::emplace(std::string_view key, float value) {
    m_floats.append().become(key, value);
}

bool ModifierCollection::RemoveModifier(const IntModifier& modifier) {
    return removeFirst(m_ints, modifier);
}

bool ModifierCollection::RemoveModifier(const FloatModifier& modifier) {
    return removeFirst(m_floats, modifier);
}

bool ModifierCollection::removeByPrefix(std::string_view prefix) {
    const auto matches = [prefix](const auto& modifier) {
        // An empty prefix matches every key.
        return modifier.key().starts_with(prefix);
    };
    // Both lists are purged before the results are joined, since `||` on the calls themselves
    // would skip the floats once an integer modifier was removed.
    const bool removedInts = m_ints.removeIf(matches);
    const bool removedFloats = m_floats.removeIf(matches);
    return removedInts || removedFloats;
}

void ModifierCollection::ClearModifiers() {
    m_ints.clear();
    m_floats.clear();
}

} // namespace zel
