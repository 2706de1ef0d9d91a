#pragma once

#include "zel/base/bytes.h"

#include <string>

namespace zel {

/// Texts under two-key Triple-DES in ECB mode, written as Base64. The key is the MD5 digest of a
/// key text. It is kept because stored texts are in this form, not because it is strong.
class DEncrypt {
public:
    DEncrypt() = delete;

    /// The product's setting `TextCipherKey`.
    [[nodiscard]] static const std::string& defaultKey();

    [[nodiscard]] static std::string Encrypt(std::string_view text,
                                             std::string_view key = defaultKey());

    /// Empty for a text that is not Base64, or that does not decrypt under the key.
    [[nodiscard]] static std::string Decrypt(std::string_view base64,
                                             std::string_view key = defaultKey());

    [[nodiscard]] static Bytes MakeMD5(ByteView bytes);
};

} // namespace zel
