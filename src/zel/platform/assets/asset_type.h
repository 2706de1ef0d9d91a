#pragma once

#include "zel/platform/assets/asset.h"

#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace zel {

/// The class that a caller wants a file loaded as. It may be a base class.
class AssetType {
public:
    template <class T>
    [[nodiscard]] static AssetType of() {
        static_assert(std::is_base_of_v<Asset, T>);
        return {typeid(T),
                [](const Asset* asset) { return dynamic_cast<const T*>(asset) != nullptr; }};
    }

    /// Whatever the file's extension and content make of it.
    [[nodiscard]] static AssetType any() { return of<Asset>(); }

    /// False for null.
    [[nodiscard]] bool accepts(const Asset* asset) const { return m_accepts(asset); }

    /// Without namespaces.
    [[nodiscard]] std::string_view name() const;

    friend bool operator==(AssetType a, AssetType b) { return *a.m_type == *b.m_type; }

private:
    using Test = bool (*)(const Asset*);

    AssetType(const std::type_info& type, Test accepts) : m_type(&type), m_accepts(accepts) {}

    const std::type_info* m_type;
    Test m_accepts;
};

} // namespace zel
