#pragma once

#include "zel/platform/packages/package_manifest.h"

namespace zel {

class IEncryptionServices;

struct PackageBuild {
    std::string assetsFolder; ///< Its file "Art/hero.png" becomes "Assets/Art/hero.png".
    std::string outputFolder;
    std::string packageName;
    std::string version;
};

/// Packs each folder of assets into one bundle, and writes the bundles, the manifest and the
/// version file; see docs/formats/packages.md. The same input gives the same bytes.
///
/// Files of earlier versions in the output folder stay. The version file is written last, so a
/// build that fails, which throws, publishes nothing. It needs no running engine.
PackageManifest buildPackage(const PackageBuild& build, const IEncryptionServices& encryption);

} // namespace zel
