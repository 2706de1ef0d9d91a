#pragma once

#include "zel/base/bytes.h"

#include <array>
#include <optional>

namespace zel {

/// The client's byte scrambler for packets and files: XOR with the key, a substitution, XOR again.
/// It hides and does not protect.
///
/// There is one key for the whole engine. At first there is none, and bytes are left as they are.
/// The table and the default key are the product's settings `ScramblerTable` and `ScramblerKey`.
class CEnc {
public:
    CEnc() = delete;

    static constexpr std::size_t lenSec = 16;   ///< The length of the key.
    static constexpr std::size_t lenHead = 256; ///< How much the header-only forms change.

    using Key = std::array<std::uint8_t, lenSec>;

    /// An empty text switches scrambling off.
    static void SetKey(std::string_view key);

    /// Takes the first 16 bytes. The default key fills up what is missing, even all of it.
    static void SetKey(ByteView key);

    [[nodiscard]] static const std::optional<Key>& KeyMap();

    // In place.
    static void Enc(std::span<std::uint8_t> bytes);
    static void Dec(std::span<std::uint8_t> bytes);
    static void encodeHead(std::span<std::uint8_t> bytes) { Enc(headOf(bytes)); }
    static void decodeHead(std::span<std::uint8_t> bytes) { Dec(headOf(bytes)); }

private:
    static std::span<std::uint8_t> headOf(std::span<std::uint8_t> bytes) {
        return bytes.size() > lenHead ? bytes.first(lenHead) : bytes;
    }
};

} // namespace zel
