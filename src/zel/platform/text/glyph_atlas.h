#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/rect.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/text/font_face.h"

namespace zel {

/// A square texture of white glyphs, filled in rows as they are asked for. Nothing in it ever
/// moves, so a mesh that was made from it stays right.
class GlyphAtlas {
public:
    static constexpr int kUsualSide = 1024;
    static constexpr int kLargestSide = 4096;

    struct Key {
        FontFace* face = nullptr;
        std::uint32_t glyph = 0;
        int pixelSize = 0;
        FontStyle style = FontStyle::Normal;

        [[nodiscard]] std::size_t hash() const;
        friend bool operator==(const Key&, const Key&) = default;
    };

    struct Cell {
        Rect area; ///< In pixels from the pen; empty for a blank glyph.
        Rect uv;
    };

    explicit GlyphAtlas(int side);

    /// Rasterises a glyph that is new. Null when it does not fit; else valid until the next call.
    [[nodiscard]] const Cell* cellOf(const Key& key);

    [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const { return m_texture; }

private:
    struct Row {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    [[nodiscard]] Row* rowWithRoom(int width, int height);
    void paint(const GlyphBitmap& bitmap, int left, int bottom);

    std::shared_ptr<Texture2D> m_texture;
    OrderedMap<Key, Cell> m_cells;
    std::vector<Row> m_rows;
};

} // namespace zel
