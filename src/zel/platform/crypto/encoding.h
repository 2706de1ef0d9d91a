#pragma once

#include "zel/base/bytes.h"

#include <string>

/// Bytes written as text.

namespace zel::crypto {

/// Standard Base64 with padding, on one line.
[[nodiscard]] std::string toBase64(ByteView bytes);

/// Skips white space. Throws `FormatError` for anything else that is not padded Base64.
[[nodiscard]] Bytes fromBase64(std::string_view text);

/// Two lower-case digits for each byte.
[[nodiscard]] std::string toHex(ByteView bytes);

/// Takes digits in either case. Throws `FormatError` for an odd count or another character.
[[nodiscard]] Bytes fromHex(std::string_view text);

} // namespace zel::crypto
