#pragma once

#include "zel/base/bytes.h"

#include <array>
#include <memory>

/// Digests, checksums and authentication tags.

namespace zel::crypto {

using Md5Digest = std::array<std::uint8_t, 16>;
using Sha1Digest = std::array<std::uint8_t, 20>;
using Sha256Digest = std::array<std::uint8_t, 32>;

[[nodiscard]] Md5Digest md5(ByteView data);
[[nodiscard]] Sha1Digest sha1(ByteView data);
[[nodiscard]] Sha256Digest sha256(ByteView data);
[[nodiscard]] Sha256Digest hmacSha256(ByteView key, ByteView data);

/// The checksum of zip and PNG.
[[nodiscard]] std::uint32_t crc32(ByteView data);

/// Takes the same time wherever two tags differ, so a forger learns nothing from a refusal.
[[nodiscard]] bool equalInConstantTime(ByteView a, ByteView b);

/// The SHA-256 digest of data that arrives in pieces.
class Sha256Stream {
public:
    Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;
    ~Sha256Stream();

    void append(ByteView data);

    /// Ends the stream.
    [[nodiscard]] Sha256Digest finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace zel::crypto
