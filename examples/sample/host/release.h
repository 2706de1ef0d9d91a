#pragma once

#include "zel/product/product_settings.h"

#include <string>

/// What a game's build machine would do before the game ever starts.

namespace zel::sample {

/// The keys of the bundles. The first run draws them, and keeps them in that file.
[[nodiscard]] ProductSettings loadOrGenerateKeys(const std::string& file);

/// Packs the sample's assets and its module under the keys of the current product settings, by way
/// of a copy in `stagingFolder`.
void packRelease(const std::string& stagingFolder, const std::string& packageFolder);

} // namespace zel::sample
