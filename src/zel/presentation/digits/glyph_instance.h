#pragma once

#include "zel/base/numbers.h"
#include "zel/base/vector.h"

namespace zel {

/// One character of a floating text, as the shader gets it. Lengths are world units.
struct GlyphInstance {
    /// The text's position, and in w the glyph's centre from there along the camera's right axis.
    Vector4 position{};
    /// Red, green, blue and the glyph index.
    Vector4 colorGlyph{};
    /// The engine time of the spawn, the glyph's size, the preset index and the text's random
    /// value.
    Vector4 timeMode{};
    /// The end of the move in x and y, and its control point in z and w.
    Vector4 moveControl{};

    [[nodiscard]] int glyphIndex() const { return truncateToInt(colorGlyph.w); }
};

} // namespace zel
