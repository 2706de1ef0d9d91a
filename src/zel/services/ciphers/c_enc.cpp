/*
 * Scrambles bytes in place through a substitution table, and restores them through its inverse.
 * The key and both tables are shared state of the engine. Setting a key loads the tables first,
 * and the presence of the key is what lets Enc and Dec change anything.
 */
#include "zel/services/ciphers/c_enc.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/product/product_settings.h"

#include <algorithm>

namespace zel {
namespace {

using Table = std::array<std::uint8_t, 256>;

struct Scrambler {
    std::optional<CEnc::Key> key;
    Table permutebox{};
    Table inversepermutationbox{};
};

EngineLocal<Scrambler> scrambler;

void loadTables() {
    const ByteView table = ProductSettings::current().bytes(ProductSetting::ScramblerTable);
    for (std::size_t value = 0; value < table.size(); ++value) {
        scrambler->permutebox[value] = table[value];
        // Dec can undo Enc only if the setting holds each of the 256 byte values once, since a
        // repeated value would overwrite its earlier entry here.
        scrambler->inversepermutationbox[table[value]] = static_cast<std::uint8_t>(value);
    }
}

/// Each byte depends only on itself and its place, so the three passes are made as one.
void substitute(std::span<std::uint8_t> bytes, const Table& table) {
    if (const std::optional<CEnc::Key> key = scrambler->key) {
        for (std::size_t index = 0; index < bytes.size(); ++index) {
            // The mask follows the position in this span, so data split into parts must be split
            // alike for both directions, or at multiples of 16.
            const std::uint8_t mask = (*key)[index % CEnc::lenSec];
            // Enc gives c = P[b ^ m] ^ m. In Dec, c ^ m is P[b ^ m], the inverse table turns that
            // into b ^ m, and the last XOR leaves b.
            bytes[index] = table[bytes[index] ^ mask] ^ mask;
        }
    }
}

} // namespace

void CEnc::SetKey(std::string_view key) {
    if (key.empty()) {
        scrambler->key.reset();
    } else {
        SetKey(asBytes(key));
    }
}

void CEnc::SetKey(ByteView key) {
    Key full{};
    if (key.size() < lenSec) {
        std::ranges::copy(ProductSettings::current().bytes(ProductSetting::ScramblerKey),
                          full.begin());
    }
    // A key of 5 bytes replaces bytes 0 to 4, and bytes 5 to 15 keep the default.
    std::copy_n(key.begin(), std::min(key.size(), lenSec), full.begin());
    loadTables();
    scrambler->key = full;
}

const std::optional<CEnc::Key>& CEnc::KeyMap() {
    return scrambler->key;
}

void CEnc::Enc(std::span<std::uint8_t> bytes) {
    substitute(bytes, scrambler->permutebox);
}

void CEnc::Dec(std::span<std::uint8_t> bytes) {
    substitute(bytes, scrambler->inversepermutationbox);
}

} // namespace zel
