#pragma once

#include "zel/platform/crypto/digest.h"
#include "zel/platform/net/web_request.h"

#include <cstdio>

namespace zel {

/// Collects the body of a reply, in memory or in a partial file, and checks it.
class ReplyBody {
public:
    /// The options must outlive it. The number tells apart replies that share a target file.
    ReplyBody(const WebRequestOptions& options, int number);
    ReplyBody(const ReplyBody&) = delete;
    ReplyBody& operator=(const ReplyBody&) = delete;
    ~ReplyBody() { discard(); }

    /// Throws `IoError` for bytes beyond the limit, and when they cannot be written.
    void append(ByteView bytes);

    /// Moves a whole reply into its place. Throws `IoError` unless it is the expected one.
    void commit();

    /// Drops whatever has not been committed.
    void discard();

    [[nodiscard]] std::int64_t size() const { return m_size; }
    [[nodiscard]] const Bytes& data() const { return m_data; }

private:
    std::FILE* partialFile();
    void requireWritten(bool succeeded) const;

    const WebRequestOptions& m_options;
    std::string m_partialPath;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, std::fclose};
    crypto::Sha256Stream m_digest;
    std::int64_t m_size = 0;
    Bytes m_pending;
    Bytes m_data;
};

} // namespace zel
