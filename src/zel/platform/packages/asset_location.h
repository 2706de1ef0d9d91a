#pragma once

#include <string_view>

namespace zel {

/// An asset's location is this, followed by its path below the folder of assets.
inline constexpr std::string_view kAssetLocationPrefix = "Assets/";

} // namespace zel
