#pragma once

#include "zel/platform/animation/keyframes.h"

namespace zel {

class SavedFields;

ZEL_ENUM(StartColorMode, Color, TwoColors, Gradient);

/// The colour that new particles get: one colour, a random mix of two, or a gradient over the
/// system's duration.
struct StartColor {
    StartColor() = default;
    StartColor(Color single) : color(single) {}
    StartColor(Color min, Color max) : mode(StartColorMode::TwoColors), color(max), colorMin(min) {}

    void savedFields(SavedFields& fields);

    /// `progress` through the duration and `random` both lie in [0, 1].
    [[nodiscard]] Color pick(float progress, float random) const;

    friend bool operator==(const StartColor&, const StartColor&) = default;

    StartColorMode mode = StartColorMode::Color;
    Color color = Color::white(); ///< The one colour, or the second of two.
    Color colorMin = Color::white();
    Gradient gradient;
};

} // namespace zel
