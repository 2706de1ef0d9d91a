#pragma once

#include <cstddef>
#include <string_view>
#include <typeinfo>

namespace zel {

/// The identity of a type, the same in the host and in a loaded module.
///
/// Keys are interned by mangled name. A type in an anonymous namespace shares that name with its
/// namesakes in other files, so it is refused with `ArgumentError`.
class TypeKey {
public:
    explicit TypeKey(const std::type_info& type);

    template <class T>
    [[nodiscard]] static TypeKey of() {
        static const TypeKey key(typeid(T));
        return key;
    }

    /// Counts up from 0 in order of first use: an index into an array, never an order to walk in.
    [[nodiscard]] std::size_t index() const { return m_index; }
    [[nodiscard]] std::size_t hash() const { return m_index; }

    /// With its namespaces: "zel::cfg::battle::TbBuff".
    [[nodiscard]] std::string_view fullName() const;

    /// Without namespaces and enclosing classes: "TbBuff".
    [[nodiscard]] std::string_view name() const;

    friend bool operator==(TypeKey, TypeKey) = default;

private:
    std::size_t m_index;
};

/// The name of any type as `TypeKey::name` gives it, anonymous namespaces included.
[[nodiscard]] std::string_view typeName(const std::type_info& type);

} // namespace zel
