#pragma once

#include "zel/base/rect.h"
#include "zel/platform/assets/asset.h"
#include "zel/platform/graphics/meshes/mesh.h"

#include <memory>
#include <optional>

namespace zel {

class Texture2D;

/// A rectangle of a texture, with a pivot and a size in the world. It never changes.
class Sprite final : public Asset {
public:
    /// A frame whose empty margins were left out of the texture.
    struct Trim {
        Vector2 fullSize{}; ///< Pixels, with the margins.
        Vector2 offset{};   ///< Pixels from the full frame's bottom left corner to the kept part's.
    };

    struct Layout {
        Rect rect;                 ///< Pixels of the texture, from its bottom left corner.
        Vector2 pivot{0.5F, 0.5F}; ///< A fraction of the full frame.
        float pixelsPerUnit = 100.0F;
        Vector4 border{}; ///< Pixels that slicing does not stretch: left, bottom, right, top.
        std::optional<Trim> trim;
    };

    /// Throws `ArgumentError` for a rectangle that is empty or leaves the texture, and for pixels
    /// per unit that are not positive.
    Sprite(std::shared_ptr<Texture2D> texture, const Layout& layout);

    /// Over the whole texture.
    [[nodiscard]] static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture,
                                                        Vector2 pivot = {0.5F, 0.5F},
                                                        float pixelsPerUnit = 100.0F);

    [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const { return m_texture; }

    // In pixels.
    /// The full frame, trimmed margins included.
    [[nodiscard]] const Rect& rect() const { return m_rect; }
    /// The part of the frame that lies in the texture.
    [[nodiscard]] const Rect& textureRect() const { return m_textureRect; }
    [[nodiscard]] Vector2 textureRectOffset() const { return m_textureRect.min() - m_rect.min(); }
    /// From the full frame's bottom left corner.
    [[nodiscard]] Vector2 pivot() const { return m_pivot; }
    /// Left, bottom, right, top.
    [[nodiscard]] Vector4 border() const { return m_border; }
    [[nodiscard]] float pixelsPerUnit() const { return m_pixelsPerUnit; }

    /// The full frame in world units, around the pivot.
    [[nodiscard]] Rect bounds() const;
    /// `textureRect` in texture coordinates.
    [[nodiscard]] Rect uvRect() const;
    /// One quad in world units around the pivot, shared by all that draw the sprite.
    [[nodiscard]] const Mesh& mesh() const { return m_mesh; }

    /// Adds up to nine quads that fill `area`, with the borders `unitsPerPixel` thick for each of
    /// their pixels. Borders that do not fit shrink.
    void appendSliced(Mesh& mesh, const Rect& area, float unitsPerPixel,
                      Color color = Color::white()) const;

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_textureRect;
    Rect m_rect;
    Vector2 m_pivot{};
    Vector4 m_border{};
    float m_pixelsPerUnit;
    Mesh m_mesh;
};

} // namespace zel
