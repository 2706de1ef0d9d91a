#pragma once

#include "zel/base/enum.h"
#include "zel/base/type_key.h"

namespace zel {

/// The members of enumerations, in ascending order of value. Each list is made once and shared.
class EnumArrayData {
public:
    /// A type as a run-time value, for code that handles several enumerations alike.
    class Type {
    public:
        /// No type at all.
        Type() = default;

        template <class T>
        [[nodiscard]] static Type of() {
            Type type;
            type.m_type = &typeid(T);
            if constexpr (NamedEnum<T>) {
                type.m_members = [] { return EnumInfo::of<T>().members(); };
            }
            return type;
        }

    private:
        friend EnumArrayData;

        const std::type_info* m_type = nullptr;
        std::span<const EnumInfo::Member> (*m_members)() = nullptr;
    };

    EnumArrayData() = delete;

    template <NamedEnum Enum>
    [[nodiscard]] static std::span<const Enum> GetEnumArray() {
        return enumValues<Enum>();
    }

    /// For a type that is no enumeration this logs an error and gives an empty list.
    [[nodiscard]] static std::span<const EnumInfo::Member> GetEnumArray(Type type);

    /// Makes the lists ahead of their first use. Types that are no enumerations are skipped.
    static void EnsureCached(std::span<const Type> types);
};

} // namespace zel
