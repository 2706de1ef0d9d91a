#pragma once

#include "zel/platform/storage/file_stream.h"

namespace zel {

/// A file stream that decrypts each chunk that it reads as one AES-128-CBC message from a fixed IV.
/// It is an older format without authentication, which packages do not use.
class AESBundleStream final : public FileStream {
public:
    // The product's settings `BundleStreamKey` and `BundleStreamIv`.
    [[nodiscard]] static ByteView DefaultKey();
    [[nodiscard]] static ByteView DefaultIV();

    AESBundleStream(std::string path, FileMode mode, FileAccess access, FileShare share);

    /// Gives the number of bytes read from the file, although the plain bytes are fewer. A chunk
    /// that cannot be decrypted is logged and left as it was read.
    int Read(std::span<std::uint8_t> buffer, int offset, int count) override;
    void Dispose(bool disposing) override;

private:
    Bytes m_key;
    Bytes m_iv;
};

} // namespace zel
