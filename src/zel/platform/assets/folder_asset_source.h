#pragma once

#include "zel/platform/assets/asset_source.h"

namespace zel {

/// The files below one folder. A path that leads out of the folder names no file.
class FolderAssetSource final : public AssetSource {
public:
    explicit FolderAssetSource(std::string folder) : m_folder(std::move(folder)) {}

    [[nodiscard]] const std::string& folder() const { return m_folder; }
    [[nodiscard]] std::optional<Bytes> readFile(std::string_view path) override;

private:
    std::string m_folder;
};

} // namespace zel
