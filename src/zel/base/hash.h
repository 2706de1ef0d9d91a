#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace zel {

/// Hashes numbers, enumerations, pointers, texts of any string type and whatever has a `hash()`.
struct Hash {
    using is_transparent = void;

    template <class Key>
    [[nodiscard]] std::size_t operator()(const Key& key) const {
        if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
            return std::hash<std::string_view>()(key);
        } else if constexpr (std::is_pointer_v<Key>) {
            return reinterpret_cast<std::size_t>(key);
        } else if constexpr (std::is_integral_v<Key> || std::is_enum_v<Key>) {
            return static_cast<std::size_t>(key);
        } else {
            return key.hash();
        }
    }
};

} // namespace zel
