#include "zel/platform/crypto/library_status.h"

#include "zel/platform/crypto/crypto_error.h"

#include <openssl/err.h>

namespace zel::crypto::detail {

void require(bool succeeded) {
    if (succeeded) {
        return;
    }
    const char* const reason = ERR_reason_error_string(ERR_peek_last_error());
    // The error queue is shared with HTTPS, which would take a leftover for its own.
    ERR_clear_error();
    throw CryptoError(reason != nullptr ? reason : "The cryptographic operation failed.");
}

} // namespace zel::crypto::detail
