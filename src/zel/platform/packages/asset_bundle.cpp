/*
 * Opens bundles from memory or from a file and reads the entries in them. The file route cuts off
 * what precedes the offset and continues as the memory route, which compares the CRC before it
 * parses the archive.
 */
#include "zel/platform/packages/asset_bundle.h"

#include "zel/base/format.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/storage/files.h"

namespace zel {
namespace {

std::nullptr_t refuse(std::string_view reason) {
    EngineLog::warning(formatText("Cannot open a bundle. {0}", reason));
    return nullptr;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::loadFromMemory(Bytes bytes,
                                                         std::optional<std::uint32_t> crc) {
    // The expected CRC is that of the bundle alone, without the bytes before the offset.
    if (crc && crypto::crc32(bytes) != *crc) {
        return refuse("Its CRC is not the expected one.");
    }
    try {
        return std::make_shared<AssetBundle>(BundleArchive(std::move(bytes)));
    } catch (const FormatError& error) {
        return refuse(error.what());
    }
}

std::shared_ptr<AssetBundle> AssetBundle::loadFromFile(std::string_view path,
                                                       std::optional<std::uint32_t> crc,
                                                       std::size_t offset) {
    try {
        Bytes bytes = files::read(path);
        // The offset is clamped to the size: 100 in a file of 60 bytes erases 60, and the empty
        // rest is refused as no archive.
        bytes.erase(bytes.begin(), bytes.begin() + std::min(offset, bytes.size()));
        return loadFromMemory(std::move(bytes), crc);
    } catch (const IoError& error) {
        return refuse(error.what());
    }
}

std::optional<Bytes> AssetBundle::readFile(std::string_view path) {
    // Nullopt means an unknown path, while a damaged entry throws from `read`.
    return archive().contains(path) ? std::optional(archive().read(path)) : std::nullopt;
}

const BundleArchive& AssetBundle::archive() const {
    if (!m_archive) {
        throw InvalidOperationError("The bundle has been unloaded.");
    }
    return *m_archive;
}

} // namespace zel
