#pragma once

#include "zel/base/bytes.h"
#include "zel/platform/assets/asset_type.h"

namespace zel {

class AssetSource;
class Json;

/// The file that a decoder is asked to make an asset of. It is valid during that call only.
///
/// A decoder throws `FormatError` for bad content; the file's path is put in front of the message.
class AssetFile {
public:
    AssetFile(std::string_view path, ByteView bytes, AssetSource& source)
        : m_path(path), m_bytes(bytes), m_source(&source) {}

    [[nodiscard]] std::string_view path() const { return m_path; }
    [[nodiscard]] ByteView bytes() const { return m_bytes; }

    /// Without a byte-order mark.
    [[nodiscard]] std::string_view text() const;
    [[nodiscard]] Json json() const;

    /// Where the file came from, for companion files that may be absent.
    [[nodiscard]] AssetSource& source() const { return *m_source; }

    /// Loads an asset that this file refers to, or throws `FormatError`. A reference is one of
    ///
    ///     Assets/Art/hero.png       a path in the same source
    ///     ./hero.png                a path from this file's folder; "../" climbs
    ///     Assets/Art/ui.sheet#coin  the sub-asset "coin" of a file
    ///     builtin:Fonts/Main        a built-in resource
    [[nodiscard]] std::shared_ptr<Asset> load(std::string_view reference, AssetType type) const;

    template <class T>
    [[nodiscard]] std::shared_ptr<T> load(std::string_view reference) const {
        return std::static_pointer_cast<T>(load(reference, AssetType::of<T>()));
    }

private:
    [[nodiscard]] std::shared_ptr<Asset> find(std::string_view reference, AssetType type) const;

    std::string_view m_path;
    ByteView m_bytes;
    AssetSource* m_source;
};

} // namespace zel
