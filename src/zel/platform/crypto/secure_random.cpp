/*
 * Fills a new buffer from OpenSSL's random generator. If the generator fails, `require` throws, so
 * a buffer still full of zeros is never returned.
 */
#include "zel/platform/crypto/secure_random.h"

#include "zel/base/errors.h"
#include "zel/platform/crypto/library_status.h"

#include <openssl/rand.h>

namespace zel::crypto {

Bytes secureRandomBytes(int count) {
    if (count < 0) {
        throw OutOfRangeError("The number of random bytes is negative.");
    }
    Bytes bytes(count);
    detail::require(bytes.empty() || RAND_bytes(bytes.data(), count) == 1);
    return bytes;
}

} // namespace zel::crypto
