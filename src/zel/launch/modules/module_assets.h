#pragma once

#include "zel/base/bytes.h"

namespace zel {

class Asset;

/// The assets that decide which code runs: the logic module, its metadata and its key.
class ModuleAssets {
public:
    ModuleAssets() = delete;

    /// Why an asset that is not trusted was refused.
    static constexpr std::string_view kRefusal = "It did not come from an authenticated bundle.";

    /// Whether one may be used: in editor simulation always, and otherwise only if it came from a
    /// bundle whose tag was verified. The manifest has no say, because nothing vouches for it.
    [[nodiscard]] static bool isTrusted(const Asset& asset);

    /// For a build: writes all of them below the folder that is then packed. It needs no engine.
    static void write(std::string_view assetsFolder, ByteView moduleImage, ByteView key);
};

} // namespace zel
