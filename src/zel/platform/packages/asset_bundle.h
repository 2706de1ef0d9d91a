#pragma once

#include "zel/platform/assets/asset_source.h"
#include "zel/platform/packages/bundle_archive.h"

namespace zel {

/// An opened bundle, held in memory whole. Used on its own, its assets can refer only to each
/// other; a package resolves references between its bundles.
class AssetBundle final : public AssetSource {
public:
    /// Null, with a warning in the engine log, for bytes that are no bundle or lack the CRC.
    [[nodiscard]] static std::shared_ptr<AssetBundle>
    loadFromMemory(Bytes bytes, std::optional<std::uint32_t> crc);

    /// The same for a file whose bundle begins at the offset; null too when it cannot be read.
    [[nodiscard]] static std::shared_ptr<AssetBundle>
    loadFromFile(std::string_view path, std::optional<std::uint32_t> crc, std::size_t offset = 0);

    explicit AssetBundle(BundleArchive archive) : m_archive(std::move(archive)) {}

    // Both throw `InvalidOperationError` after `unload`.
    [[nodiscard]] std::vector<std::string> assetNames() const { return archive().names(); }
    [[nodiscard]] std::optional<Bytes> readFile(std::string_view path) override;

    /// Frees the bundle's memory. Assets that were loaded from it stay as they are.
    void unload() { m_archive.reset(); }

private:
    [[nodiscard]] const BundleArchive& archive() const;

    std::optional<BundleArchive> m_archive;
};

} // namespace zel
