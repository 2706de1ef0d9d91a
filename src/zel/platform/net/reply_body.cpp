/*
 * Gathers a reply piece by piece and hands it over only when it is whole. `append` enforces the
 * size limit and feeds the hash, and `commit` compares both with what was expected before it
 * publishes the data or renames the partial file. `discard`, which the destructor also calls,
 * removes what was not committed.
 */
#include "zel/platform/net/reply_body.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/storage/folders.h"
#include "zel/platform/storage/paths.h"

#include <cerrno>
#include <system_error>

namespace zel {

// Number 0 and the target "a/b.zip" give "a/b.zip.0.part". Being in the same folder, it can be
// renamed onto the target.
ReplyBody::ReplyBody(const WebRequestOptions& options, int number)
    : m_options(options),
      m_partialPath(
          formatText("{0}.{1}{2}", options.targetFile, number, WebRequest::kPartialSuffix)) {}

void ReplyBody::append(ByteView bytes) {
    const std::int64_t limit = m_options.expected ? m_options.expected->size : m_options.maxBytes;
    // Compares with the room that is left, as a sum could overflow. With a limit of 100 and 90
    // bytes stored, 11 more are refused.
    if (std::ssize(bytes) > limit - m_size) {
        throw IoError(formatText("The reply is longer than {0} bytes.", limit));
    }
    m_size += std::ssize(bytes);
    if (m_options.expected) {
        m_digest.append(bytes);
    }
    if (m_options.targetFile.empty()) {
        m_pending.insert(m_pending.end(), bytes.begin(), bytes.end());
    } else {
        requireWritten(std::fwrite(bytes.data(), 1, bytes.size(), partialFile()) == bytes.size());
    }
}

void ReplyBody::commit() {
    const auto& expected = m_options.expected;
    if (expected &&
        (m_size != expected->size || crypto::toHex(m_digest.finish()) != expected->sha256)) {
        throw IoError("The reply does not have the expected size and hash.");
    }
    if (m_options.targetFile.empty()) {
        m_data = std::move(m_pending);
        return;
    }
    // An empty reply has opened no file yet, so `partialFile` makes one here and the target still
    // appears.
    requireWritten(std::fflush(partialFile()) == 0 &&
                   std::rename(m_partialPath.c_str(), m_options.targetFile.c_str()) == 0);
    // `discard` deletes the partial file only while this handle is held. If the rename fails, the
    // handle stays and the file is cleaned up.
    m_file.reset();
}

void ReplyBody::discard() {
    m_pending = Bytes();
    if (m_file) {
        m_file.reset();
        std::remove(m_partialPath.c_str());
    }
}

std::FILE* ReplyBody::partialFile() {
    if (!m_file) {
        folders::create(paths::folder(folders::absolute(m_partialPath)));
        m_file.reset(std::fopen(m_partialPath.c_str(), "wbe"));
        requireWritten(m_file != nullptr);
    }
    return m_file.get();
}

// Reads `errno`, so it must directly follow the call that it judges.
void ReplyBody::requireWritten(bool succeeded) const {
    if (!succeeded) {
        throw IoError(formatText("Cannot write \"{0}\": {1}", m_options.targetFile,
                                 std::generic_category().message(errno)));
    }
}

} // namespace zel
