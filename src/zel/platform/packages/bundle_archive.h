#pragma once

#include "zel/base/bytes.h"
#include "zel/base/ordered_map.h"

#include <memory>
#include <string>

struct zip;

namespace zel {

/// The container of a bundle: a zip archive in memory, whose entries are named by asset location.
class BundleArchive {
public:
    struct Entry {
        std::string name;
        Bytes content;
    };

    /// The same entries in the same order always give the same bytes. There is at least one.
    [[nodiscard]] static Bytes write(std::span<const Entry> entries);

    /// Throws `FormatError` unless an archive begins at the first byte.
    explicit BundleArchive(Bytes archive);

    [[nodiscard]] std::vector<std::string> names() const;
    [[nodiscard]] bool contains(std::string_view name) const { return m_indexes.contains(name); }

    /// Throws `KeyNotFoundError` for an unknown name and `FormatError` for a damaged entry.
    [[nodiscard]] Bytes read(std::string_view name) const;

private:
    Bytes m_bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_archive;
    OrderedMap<std::string, std::uint64_t> m_indexes;
};

} // namespace zel
