/*
 * Turns a sound path with a variant range into a pattern with a numbered slot, and fills the slot
 * with a random number at each read. The range is parsed once, in the constructor: "hit{(1,3)}" is
 * stored as "hit{0}" and read as "hit1", "hit2" or "hit3". A path without a valid range is kept
 * and read unchanged.
 */
#include "zel/services/audio/acoustics_config.h"

#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/platform/engine/random.h"

#include <algorithm>

namespace zel {
namespace {

constexpr std::string_view kRangeOpen = "{(";
constexpr std::string_view kRangeClose = ")}";

/// The text between the marks of a variant range, or "".
std::string_view rangeIn(std::string_view path) {
    const std::size_t open = path.find(kRangeOpen);
    const std::size_t close = path.find(kRangeClose);
    // Without an opening mark `open` is `npos`, which is greater than `close`, so this also covers
    // that case.
    if (close == std::string_view::npos || open > close) {
        return {};
    }
    return path.substr(0, close).substr(open + kRangeOpen.size());
}

} // namespace

AcousticsConfig::AcousticsConfig(std::string_view path, float volumeFactor)
    : volume(volumeFactor), m_path(path) {
    const std::string_view range = rangeIn(path);
    const std::vector<std::string_view> bounds = split(range, ",");
    const std::optional<int> first = parseInteger(bounds.front());
    const std::optional<int> last = parseInteger(bounds.back());
    // A lone number is both front and back, so the count is tested too: "{(5)}" stays plain text.
    if (bounds.size() == 2 && first && last) {
        isRandom = true;
        randomMin = *first;
        randomMax = *last;
        m_path = replaceAll(path, formatText("{0}{1}{2}", kRangeOpen, range, kRangeClose), "{0}");
    }
}

std::string AcousticsConfig::path() const {
    std::string buffer;
    return std::string(readPath(buffer));
}

std::string_view AcousticsConfig::readPath(std::string& buffer) const {
    if (!isRandom) {
        return m_path;
    }
    // Crossed bounds mean the same range. The end is exclusive, so it must stay below the limit.
    const auto [least, most] = std::minmax(randomMin, randomMax);
    // Bounds of 10 and 1 draw from 1 up to, but not including, 11.
    const int variant = Random::range(least, std::min(most, INT32_MAX - 1) + 1);
    buffer.clear();
    appendFormatted(buffer, m_path, variant);
    return buffer;
}

} // namespace zel
