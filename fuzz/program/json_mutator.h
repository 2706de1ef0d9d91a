#pragma once

#include "zel/base/json.h"

#include <random>

namespace zel::fuzz {

/// Changes a document value by value. Nearly every change of bytes breaks the syntax, and so tests
/// only the JSON parser and not the reader behind it.
class JsonMutator {
public:
    explicit JsonMutator(unsigned seed) : m_dice(seed) {}

    /// Makes a few changes.
    void mutate(Json& document);

private:
    void changeOneValue(Json& document);
    void changeWithinItsKind(Json& value);

    /// Removes, repeats or swaps items.
    template <class Item>
    void rearrange(std::vector<Item>& items);

    [[nodiscard]] std::size_t below(std::size_t limit) { return m_dice() % limit; }
    [[nodiscard]] auto& anyOf(auto& items) { return items[below(items.size())]; }

    std::mt19937 m_dice;
};

} // namespace zel::fuzz
