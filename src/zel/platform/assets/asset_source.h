#pragma once

#include "zel/base/bytes.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/assets/asset_type.h"

#include <optional>

namespace zel {

/// Something that holds files by path (a folder, a bundle, a package) and makes assets of them with
/// the decoders of the `TypeRegistry`. A subclass only supplies the bytes.
///
/// While anyone holds an asset, loading it again gives the same object. The source holds none.
class AssetSource {
public:
    AssetSource() = default;
    AssetSource(const AssetSource&) = delete;
    AssetSource& operator=(const AssetSource&) = delete;
    virtual ~AssetSource();

    /// None when there is no such file.
    [[nodiscard]] virtual std::optional<Bytes> readFile(std::string_view path) = 0;

    /// Null when the file is missing or holds no asset of the type. Throws `FormatError`, naming
    /// the file, when it is malformed or refers to itself or to something missing.
    [[nodiscard]] virtual std::shared_ptr<Asset> load(std::string_view path, AssetType type);

    template <class T>
    [[nodiscard]] std::shared_ptr<T> load(std::string_view path) {
        return std::static_pointer_cast<T>(load(path, AssetType::of<T>()));
    }

    /// The assets of the type in one file: its main asset first, then the sub-assets.
    [[nodiscard]] std::vector<std::shared_ptr<Asset>> loadWithSubAssets(std::string_view path,
                                                                        AssetType type);

    /// The first of `loadWithSubAssets` that has the name, or null.
    [[nodiscard]] std::shared_ptr<Asset> loadSubAsset(std::string_view path, std::string_view name,
                                                      AssetType type);

protected:
    /// For a file whose content has changed: later loads decode it anew.
    void forget(std::string_view path) { m_decoded.erase(path); }

private:
    struct Decoded {
        AssetType wanted;
        std::weak_ptr<Asset> asset;
    };

    [[nodiscard]] std::shared_ptr<Asset> findDecoded(std::string_view path, AssetType type);
    [[nodiscard]] std::shared_ptr<Asset> decode(std::string_view path, ByteView bytes,
                                                AssetType type);

    OrderedMap<std::string, std::vector<Decoded>> m_decoded;
    int m_decodingDepth = 0;
};

} // namespace zel
