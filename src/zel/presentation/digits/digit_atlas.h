#pragma once

#include "zel/platform/graphics/fwd.h"

#include <memory>

namespace zel {

class Font;
class GpuFloatingDigitsAnim;

/// A grid of square cells, one for each glyph, in rows from the top left.
struct DigitAtlas {
    std::shared_ptr<Texture2D> texture;
    int columns = 0;
    int rows = 0;
};

/// Draws every glyph of `DigitGlyphMap` in bold white with a black outline, centred across its cell
/// and on a common baseline. A character that the font lacks leaves its cell empty.
[[nodiscard]] DigitAtlas generateDigitAtlas(const Font& font, int cellPixels = 96);

/// Makes the component show that font: it gets a generated atlas, the font's metrics, and a
/// material if it has none. Call it before or after `awake`, and again after adding glyphs.
void useGeneratedAtlas(GpuFloatingDigitsAnim& digits, const std::shared_ptr<Font>& font);

} // namespace zel
