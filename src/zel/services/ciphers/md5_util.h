#pragma once

#include "zel/base/bytes.h"

#include <string>

namespace zel {

/// MD5 digests as 32 lower-case hexadecimal digits.
class Md5Util {
public:
    Md5Util() = delete;

    [[nodiscard]] static std::string GetFromString(std::string_view text);

    /// Of the text followed by the product's obfuscator key.
    [[nodiscard]] static std::string GetSaltedMD5(std::string_view text);

    // A range that does not lie within the bytes throws `OutOfRangeError`.
    [[nodiscard]] static std::string GetFromBytes(ByteView bytes);
    [[nodiscard]] static std::string GetFromBytes(ByteView bytes, int offset);
    [[nodiscard]] static std::string GetFromBytes(ByteView bytes, int offset, int count);

    /// Empty when the file cannot be read.
    [[nodiscard]] static std::string GetMD5HashFromFile(std::string_view fileName);
};

} // namespace zel
