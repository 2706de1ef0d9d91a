/*
 * Reads a file below the source's folder, and reports a path that leads out as missing without
 * trying to read it.
 */
#include "zel/platform/assets/folder_asset_source.h"

#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"

namespace zel {

std::optional<Bytes> FolderAssetSource::readFile(std::string_view path) {
    return paths::staysInside(path) ? files::tryRead(paths::join(m_folder, path)) : std::nullopt;
}

} // namespace zel
