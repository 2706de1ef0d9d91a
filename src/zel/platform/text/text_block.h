#pragma once

#include "zel/base/color.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/text/text_layout.h"

namespace zel {

class GlyphAtlas;
class SavedFields;

/// A text with its font and style: what every kind of label holds. Changing it costs a comparison;
/// shaping and rasterising wait until it is measured or drawn.
class TextBlock {
public:
    [[nodiscard]] const std::string& text() const { return m_text; }
    [[nodiscard]] const std::shared_ptr<Font>& font() const { return m_font; }
    [[nodiscard]] const TextStyle& style() const { return m_style; }

    // Each is true when it changed something.
    bool setText(std::string_view text);
    /// Null stands for the default font.
    bool setFont(std::shared_ptr<Font> font);
    bool setStyle(const TextStyle& style);

    [[nodiscard]] const TextLayout& layOut(const Rect& box);

    /// Refills the mesh with the text set in the box, its glyphs rasterised with `pixelsPerUnit`
    /// pixels to each unit of the box. Gives the texture to draw it with.
    std::shared_ptr<Texture2D> fillMesh(Mesh& mesh, const Rect& box, float pixelsPerUnit,
                                        Color color);

    void savedFields(SavedFields& fields);

private:
    [[nodiscard]] Font& usedFont() const;

    /// False when a glyph did not fit into the atlas and was left out.
    bool addGlyphs(Mesh& mesh, GlyphAtlas& atlas, int pixelSize, Color color) const;

    std::string m_text;
    std::shared_ptr<Font> m_font;
    TextStyle m_style;
    TextLayout m_layout;
    bool m_isShaped = false;
};

} // namespace zel
