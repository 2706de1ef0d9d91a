#pragma once

#include "zel/base/bytes.h"
#include "zel/base/delegate.h"
#include "zel/platform/packages/package_manifest.h"

#include "support/folders.h"

namespace zel::test {

class LoopbackServer;

/// A real package, built as `zel-pack` builds it under the running engine's product settings.
class TestPackage {
public:
    explicit TestPackage(std::string name = "ZelABPackage") : m_name(std::move(name)) {}

    /// Adds or replaces the asset at a location such as "Assets/Art/hero.txt".
    TestPackage& add(std::string_view location, std::string_view content);

    /// Publishes the assets as this version, beside the earlier ones.
    const PackageManifest& build(std::string version = "1.2.0.11");

    /// That of the latest build.
    [[nodiscard]] const PackageManifest& manifest() const { return m_manifest.value(); }
    [[nodiscard]] const BundleInfo& bundleOf(std::string_view location) const;
    [[nodiscard]] std::string assetsFolder() const { return m_folder.path("Assets"); }
    [[nodiscard]] std::string outputFolder() const { return m_folder.path("output"); }

    /// Ships the builds so far with the running engine's application.
    void installAsBuiltIn() const;

    /// Serves the output, and makes that the running engine's asset server in every run mode.
    void serveFrom(LoopbackServer& server) const;

    /// The path at which `serveFrom` offers a file.
    [[nodiscard]] static std::string servedPath(std::string_view fileName);

    /// What someone who controls the server, but has no keys, can do: changes the file and the
    /// entry of an asset's bundle in the latest build, and makes size and hash fit again.
    void forge(std::string_view location, const Action<BundleInfo&, Bytes&>& change);

    /// Forges the bundle into a plain one with this name, whose assets are as they were added.
    void forgeAsPlain(std::string_view location, std::string bundleName);

private:
    std::string m_name;
    TempFolder m_folder;
    std::optional<PackageManifest> m_manifest;
};

} // namespace zel::test
