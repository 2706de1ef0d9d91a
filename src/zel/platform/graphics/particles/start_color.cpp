/*
 * Stores a start colour setting and picks from it by mode, using the random number or the progress
 * handed in.
 */
#include "zel/platform/graphics/particles/start_color.h"

#include "zel/platform/templates/saved_fields.h"

namespace zel {

void StartColor::savedFields(SavedFields& fields) {
    fields("mode", mode);
    fields("color", color);
    fields("colorMin", colorMin);
    listInTimeOrder(fields, "gradient", gradient);
}

Color StartColor::pick(float progress, float random) const {
    switch (mode) {
    case StartColorMode::TwoColors:
        // A random value of 0.25 gives a quarter of the way from colorMin to color.
        return math::lerp(colorMin, color, random);
    case StartColorMode::Gradient:
        return evaluate(gradient, progress, color);
    default:
        return color;
    }
}

} // namespace zel
