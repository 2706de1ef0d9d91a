#pragma once

#include "zel/product/run_mode.h"

#include <array>

namespace zel {

/// The names of the resource types, for developer tools.
class RunModeConst {
public:
    /// In order of value.
    static constexpr std::array<std::string_view, 3> RunModeList{
        "本地文件-LocalFiles", "本地ab模式-StreamingAssets", "后台ab模式-BackendAssets"};

    /// The number itself when no type has it.
    [[nodiscard]] static std::string ConvResourceType(int index);

    /// `LocalFiles` for "". Throws `ArgumentError` for an unknown name.
    [[nodiscard]] static ResourceType ConvResourceType(std::string_view name);
};

} // namespace zel
