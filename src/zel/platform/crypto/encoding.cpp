/*
 * Converts bytes to Base64 or hexadecimal text and back. Base64 uses OpenSSL's block functions,
 * with checks around them for what the library would let through, while hexadecimal is handled one
 * digit at a time. The decoders throw on bad text and never return a partial result.
 */
#include "zel/platform/crypto/encoding.h"

#include "zel/base/errors.h"
#include "zel/base/text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <limits>

namespace zel::crypto {

namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

// The library counts in `int`, and Base64 text is a third longer than its bytes. Half the range
// leaves room for that: 1,073,741,823 bytes give about 1.43 billion characters, still below the
// limit of 2.15 billion.
int checkedLength(std::size_t length) {
    if (length > std::numeric_limits<int>::max() / 2) {
        throw OverflowError("The data is too long for Base64.");
    }
    return static_cast<int>(length);
}

[[noreturn]] void throwNotBase64() {
    throw FormatError("The text is not valid Base64.");
}

int hexDigitValue(char digit) {
    const int value = OPENSSL_hexchar2int(static_cast<unsigned char>(digit));
    if (value < 0) {
        throw FormatError("The text holds a character that is no hexadecimal digit.");
    }
    return value;
}

} // namespace

std::string toBase64(ByteView bytes) {
    // The library ends the text with a null character.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    // The returned length leaves out the null character: 5 bytes need a buffer of 9 and give 8
    // characters.
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), checkedLength(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return contains(" \t\r\n", {&c, 1}); });
    if (digits.empty()) {
        return {};
    }
    // The library reads "=" as a zero digit wherever it stands.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    // Without "=" the start is clamped to the end, and the padding is 0. "TQ==" has its padding at
    // 2 and a count of 2; "T=Q=" is refused, because a digit follows the first "=".
    const std::size_t padding = digits.size() - paddingStart;
    if (padding > 2 || digits.find_first_not_of('=', paddingStart) != std::string::npos) {
        throwNotBase64();
    }
    Bytes bytes(digits.size() / 4 * 3);
    if (digits.size() % 4 != 0 ||
        EVP_DecodeBlock(bytes.data(), asBytes(digits).data(), checkedLength(digits.size())) !=
            std::ssize(bytes)) {
        throwNotBase64();
    }
    // The decoder yields three bytes for every four characters, padding included. "TQ==" gives 3
    // bytes, of which the last 2 are dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string toHex(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // The high half comes first: 175 is 10 * 16 + 15 and becomes "af".
        text += kHexDigits[byte / 16];
        text += kHexDigits[byte % 16];
    }
    return text;
}

Bytes fromHex(std::string_view text) {
    // An even count also keeps `2 * index + 1` inside the text below.
    if (text.size() % 2 != 0) {
        throw FormatError("The text has an odd number of hexadecimal digits.");
    }
    Bytes bytes(text.size() / 2);
    for (std::size_t index = 0; index < bytes.size(); ++index) {
        bytes[index] = static_cast<std::uint8_t>(hexDigitValue(text[2 * index]) * 16 +
                                                 hexDigitValue(text[2 * index + 1]));
    }
    return bytes;
}

} // namespace zel::crypto
