#pragma once

#include "zel/base/enum.h"
#include "zel/base/vector.h"

namespace zel {

ZEL_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic);

/// The nine places in a box, row by row from the upper left.
ZEL_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
         LowerLeft, LowerCenter, LowerRight);

/// The share of a box's spare room that lies to the left of (x) and above (y) its contents.
[[nodiscard]] inline Vector2 alignmentOf(TextAnchor anchor) {
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return Vector2(column, row) * 0.5F;
}

/// How a text is set in its box.
struct TextStyle {
    float fontSize = 14.0F; ///< The em, in the units of the box.
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0F; ///< In the font's line heights.
    bool wrap = true;         ///< Break lines that are wider than the box.
    bool truncate = false;    ///< Leave out the lines, after the first, that do not fit its height.

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace zel
