#pragma once

#include <string_view>

namespace zel {

/// The interned name of a shader property. Making one looks the name up, so keep it:
///
///     const PropertyId kPivot("_Pivot");
///
/// Ids hold for the whole process, across engines and the module boundary.
class PropertyId {
public:
    /// The id of the empty name.
    PropertyId() = default;
    explicit PropertyId(std::string_view name);

    [[nodiscard]] static PropertyId mainTex();   ///< "_MainTex"
    [[nodiscard]] static PropertyId mainTexST(); ///< "_MainTex_ST": scale (x, y), offset (z, w)
    [[nodiscard]] static PropertyId color();     ///< "_Color"

    friend bool operator==(PropertyId, PropertyId) = default;

private:
    int m_index = 0;
};

} // namespace zel
