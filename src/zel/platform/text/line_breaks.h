#pragma once

#include <cstdint>

namespace zel {

/// How good a place between two characters is for ending a line, from worst to best.
enum class LineBreak : std::uint8_t {
    Never,  ///< Inside a cluster.
    Forced, ///< Inside a word: only for a word that is wider than the line.
    Allowed,
};

/// Latin and Korean break at spaces and hyphens. Chinese and Japanese break almost anywhere, but
/// no line begins with closing punctuation or ends with an opening bracket. Thai, which
/// has no spaces between its words, breaks where no vowel is parted from its consonant.
[[nodiscard]] LineBreak lineBreakBetween(char32_t before, char32_t after);

/// The spaces that a line may end in without counting as wider for them.
[[nodiscard]] constexpr bool isBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\u3000' || character == U'\u200B';
}

} // namespace zel
