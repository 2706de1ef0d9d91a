/*
 * Computes digests, an HMAC tag and a CRC with OpenSSL and zlib. The plain digests share one
 * template and need the whole data at once. `Sha256Stream` instead keeps a library context from
 * its construction, takes pieces in order through `append` and gives the result once through
 * `finish`.
 */
#include "zel/platform/crypto/digest.h"

#include "zel/platform/crypto/library_status.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <zlib.h>

namespace zel::crypto {

using detail::require;

namespace {

// The library writes the algorithm's full digest without knowing the array's size, so `Digest`
// must match `algorithm`: 20 bytes for SHA-1, 32 for SHA-256.
template <class Digest>
Digest digestOf(ByteView data, const EVP_MD* algorithm) {
    Digest digest{};
    require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr) == 1);
    return digest;
}

} // namespace

Md5Digest md5(ByteView data) {
    return digestOf<Md5Digest>(data, EVP_md5());
}

Sha1Digest sha1(ByteView data) {
    return digestOf<Sha1Digest>(data, EVP_sha1());
}

Sha256Digest sha256(ByteView data) {
    return digestOf<Sha256Digest>(data, EVP_sha256());
}

Sha256Digest hmacSha256(ByteView key, ByteView data) {
    Sha256Digest tag{};
    require(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(),
                 tag.data(), nullptr) != nullptr);
    return tag;
}

std::uint32_t crc32(ByteView data) {
    return static_cast<std::uint32_t>(crc32_z(0, data.data(), data.size()));
}

// The sizes are compared first, since the library reads `a.size()` bytes from both sides. Only a
// difference in length returns early.
bool equalInConstantTime(ByteView a, ByteView b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

struct Sha256Stream::State {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(),
                                                                    EVP_MD_CTX_free};
};

Sha256Stream::Sha256Stream() : m_state(std::make_unique<State>()) {
    require(m_state->context && EVP_DigestInit(m_state->context.get(), EVP_sha256()) == 1);
}

// Defined here because `State` is incomplete in the header, and the `unique_ptr` needs the whole
// type to delete it.
Sha256Stream::~Sha256Stream() = default;

void Sha256Stream::append(ByteView data) {
    require(EVP_DigestUpdate(m_state->context.get(), data.data(), data.size()) == 1);
}

// The context is not started again afterwards, so another digest needs another stream.
Sha256Digest Sha256Stream::finish() {
    Sha256Digest digest{};
    require(EVP_DigestFinal_ex(m_state->context.get(), digest.data(), nullptr) == 1);
    return digest;
}

} // namespace zel::crypto
