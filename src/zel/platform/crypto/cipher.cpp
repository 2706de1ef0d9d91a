/*
 * Runs whole messages through OpenSSL's EVP ciphers. Each public function picks a cipher and a
 * direction and hands them to `transform`, which checks the key and IV lengths, feeds the input in
 * slices and trims the output to what was written. Every call makes its own context, so no state
 * passes from one message to the next.
 */
#include "zel/platform/crypto/cipher.h"

#include "zel/platform/crypto/crypto_error.h"
#include "zel/platform/crypto/library_status.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace zel::crypto {

using detail::require;

namespace {

enum class Direction : std::uint8_t { Decrypt = 0, Encrypt = 1 };

/// The library counts the bytes of one call in an `int`.
constexpr std::size_t kMaxBytesPerCall = std::size_t{1} << 30;

// Any other length also gets AES-128, whose key check in `transform` then refuses it: a key of 20
// bytes ends in `CryptoError`.
const EVP_CIPHER* aesCbcFor(ByteView key) {
    switch (key.size()) {
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return EVP_aes_128_cbc();
    }
}

Bytes transform(const EVP_CIPHER* cipher, Direction direction, ByteView input, ByteView key,
                ByteView iv) {
    // Both lengths are checked first, because the library takes bare pointers and reads as many
    // bytes as the cipher needs.
    if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher)) {
        throw CryptoError("The key does not have a valid size for this cipher.");
    }
    // ECB has an IV length of 0, so the empty view from the Triple-DES functions passes here.
    if (std::ssize(iv) != EVP_CIPHER_get_iv_length(cipher)) {
        throw CryptoError("The IV does not have the cipher's block size.");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    require(context && EVP_CipherInit(context.get(), cipher, key.data(), iv.data(),
                                      static_cast<int>(direction)) == 1);

    // Padding makes encrypted text longer than its source: 16 bytes under AES become 32. The extra
    // block holds that growth.
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
    std::size_t length = 0;
    int written = 0;
    while (!input.empty()) {
        const std::size_t count = std::min(input.size(), kMaxBytesPerCall);
        require(EVP_CipherUpdate(context.get(), &output[length], &written, input.data(),
                                 static_cast<int>(count)) == 1);
        length += written;
        input = input.subspan(count);
    }
    // Writes the padding block when encrypting, even for empty input. When decrypting, this is
    // where wrong padding or an incomplete block is noticed.
    require(EVP_CipherFinal_ex(context.get(), &output[length], &written) == 1);
    output.resize(length + written);
    return output;
}

} // namespace

Bytes encryptAesCbc(ByteView plain, ByteView key, ByteView iv) {
    return transform(aesCbcFor(key), Direction::Encrypt, plain, key, iv);
}

Bytes decryptAesCbc(ByteView ciphertext, ByteView key, ByteView iv) {
    return transform(aesCbcFor(key), Direction::Decrypt, ciphertext, key, iv);
}

Bytes encryptTripleDesEcb(ByteView plain, ByteView key) {
    return transform(EVP_des_ede_ecb(), Direction::Encrypt, plain, key, {});
}

Bytes decryptTripleDesEcb(ByteView ciphertext, ByteView key) {
    return transform(EVP_des_ede_ecb(), Direction::Decrypt, ciphertext, key, {});
}

} // namespace zel::crypto
