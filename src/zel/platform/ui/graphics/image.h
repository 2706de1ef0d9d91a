#pragma once

#include "zel/base/enum.h"
#include "zel/platform/ui/graphics/graphic.h"

namespace zel {

ZEL_ENUM(ImageType, Simple, Sliced, Tiled, Filled);

/// The edge from which a filled image grows.
ZEL_ENUM(FillOrigin, Left, Right, Bottom, Top);

/// A sprite on a canvas; without one, a plain rectangle.
class Image final : public Graphic {
public:
    [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void sprite(std::shared_ptr<Sprite> sprite) { change(m_sprite, std::move(sprite)); }

    /// Shown in place of the sprite while it is set.
    [[nodiscard]] const std::shared_ptr<Sprite>& overrideSprite() const { return m_override; }
    void overrideSprite(std::shared_ptr<Sprite> sprite) { change(m_override, std::move(sprite)); }

    [[nodiscard]] const std::shared_ptr<Sprite>& shownSprite() const {
        return m_override ? m_override : m_sprite;
    }

    [[nodiscard]] ImageType type() const { return m_type; }
    void type(ImageType type) { change(m_type, type); }

    /// The share of a filled image that shows, limited to [0, 1].
    [[nodiscard]] float fillAmount() const { return m_fillAmount; }
    void fillAmount(float amount);

    /// The shown sprite's pixels to each unit of the canvas.
    [[nodiscard]] float pixelsPerUnit() const;

    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const override;

    void savedFields(SavedFields& fields);

    /// "fillAmount", besides those of every graphic.
    [[nodiscard]] Action<Vector4> animatedProperty(std::string_view name) override;

private:
    void fillMesh(Mesh& mesh, const Rect& area, const Canvas& root) override;

    /// Draws the part of the sprite, stretched over `area`, that lies within `window`.
    void addCropped(Mesh& mesh, const Rect& area, const Rect& window) const;
    void addTiles(Mesh& mesh, const Rect& area) const;
    [[nodiscard]] Rect filledPartOf(const Rect& area) const;

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_override;
    ImageType m_type = ImageType::Simple;
    FillOrigin m_fillOrigin = FillOrigin::Left;
    float m_fillAmount = 1.0F;
};

} // namespace zel
