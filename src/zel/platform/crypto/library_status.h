#pragma once

namespace zel::crypto::detail {

/// Throws `CryptoError` with the library's own message unless its call succeeded.
void require(bool succeeded);

} // namespace zel::crypto::detail
