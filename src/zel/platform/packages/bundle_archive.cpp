/*
 * Writes and reads zip archives in memory with libzip. `write` adds the entries to a buffer
 * source, closes the archive into it and reads the bytes back. The constructor opens given bytes
 * read-only and indexes the names once, and `read` finds an entry by that index and checks its
 * size and checksum. Sources are reference counted, and each one shared with an archive needs a
 * reference for both holders.
 */
#include "zel/platform/packages/bundle_archive.h"

#include "zel/base/format.h"

#include <zip.h>

namespace zel {

namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

constexpr std::string_view kEntrySignature = "PK\x03\x04";

/// 1 January 1980, the first day that the format knows, in place of the time of packing.
constexpr zip_uint16_t kEntryDate = 1U << 5U | 1U;

/// Deflate cannot shrink data further, so an entry that claims more is lying about its size.
constexpr std::uint64_t kMaxCompressionRatio = 1032;

// The buffer is used in place and not copied, so the bytes have to outlive the source.
Source sourceOf(ByteView bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr),
                  zip_source_free);
    if (!source) {
        throw std::bad_alloc();
    }
    return source;
}

/// The archive takes a share of the source.
Archive open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    if (!archive) {
        throw FormatError("The bundle is not a readable archive.");
    }
    // A successful open has taken over the caller's reference, so one is added for the caller's
    // own deleter. After a failed open nothing was taken, and the count must stay.
    zip_source_keep(source.get());
    return archive;
}

void requireWritten(bool succeeded, zip_t* archive) {
    if (!succeeded) {
        throw IoError(formatText("Cannot write the archive: {0}", zip_strerror(archive)));
    }
}

void add(zip_t* archive, const BundleArchive::Entry& entry) {
    const Source content = sourceOf(entry.content);
    const zip_int64_t index =
        zip_file_add(archive, entry.name.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
    requireWritten(index >= 0, archive);
    zip_source_keep(content.get());
    // The date is 33: day 1 in the low five bits, month 1 above them, and year 0 for 1980. Left
    // alone, libzip would stamp the current time and equal entries would give different bytes.
    requireWritten(zip_file_set_dostime(archive, index, 0, kEntryDate, 0) == 0, archive);
}

Bytes contentOf(const Source& source) {
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) == 0 && zip_source_open(source.get()) == 0) {
        Bytes bytes(status.size);
        const zip_int64_t count = zip_source_read(source.get(), bytes.data(), bytes.size());
        zip_source_close(source.get());
        if (count == std::ssize(bytes)) {
            return bytes;
        }
    }
    throw IoError("Cannot read back the archive.");
}

} // namespace

Bytes BundleArchive::write(std::span<const Entry> entries) {
    if (entries.empty()) {
        throw ArgumentError("A bundle holds at least one asset.");
    }
    const Source output = sourceOf({});
    Archive archive = open(output, ZIP_TRUNCATE);
    for (const Entry& entry : entries) {
        add(archive.get(), entry);
    }
    // The entries' content is read and compressed here and not in `add`, so it has to stay valid
    // until this call.
    requireWritten(zip_close(archive.get()) == 0, archive.get());
    std::ignore = archive.release(); // Closing has freed it.
    return contentOf(output);
}

BundleArchive::BundleArchive(Bytes archive)
    : m_bytes(std::move(archive)), m_archive(nullptr, zip_discard) {
    // libzip looks for an archive from its end and could accept other bytes in front. An archive
    // without entries is refused too, since it begins with another signature.
    if (!asText(m_bytes).starts_with(kEntrySignature)) {
        throw FormatError("The bundle does not begin with an archive.");
    }
    // The source points into `m_bytes` and not into the moved-from argument. That member is
    // declared before `m_archive`, so it is freed after it.
    m_archive = open(sourceOf(m_bytes), ZIP_RDONLY);
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        if (const char* const name = zip_get_name(m_archive.get(), index, ZIP_FL_ENC_RAW)) {
            m_indexes.insert(name, index);
        }
    }
}

std::vector<std::string> BundleArchive::names() const {
    std::vector<std::string> names;
    for (const auto& [name, index] : m_indexes) {
        names.push_back(name);
    }
    return names;
}

Bytes BundleArchive::read(std::string_view name) const {
    const std::uint64_t index = m_indexes.at(name);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(m_archive.get(), index, 0), zip_fclose);
    zip_stat_t status;
    // Checked before the buffer is allocated: an archive of 1000 bytes may hold an entry of at
    // most 1033031 bytes, as 1033032 / 1032 is 1001.
    if (file && zip_stat_index(m_archive.get(), index, 0, &status) == 0 &&
        status.size / kMaxCompressionRatio <= m_bytes.size()) {
        // Asking for one byte too many reaches the entry's end, where its checksum is compared.
        Bytes content(status.size + 1);
        std::uint8_t surplus = 0;
        // For an entry of 10 bytes the buffer has 11, so the first read must give 10 and the
        // second 0. Shorter or longer content fails.
        if (zip_fread(file.get(), content.data(), content.size()) == std::ssize(content) - 1 &&
            zip_fread(file.get(), &surplus, 1) == 0) {
            content.pop_back();
            return content;
        }
    }
    throw FormatError(formatText("The bundle's entry '{0}' is damaged.", name));
}

} // namespace zel
