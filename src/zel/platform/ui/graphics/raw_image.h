#pragma once

#include "zel/platform/ui/graphics/graphic.h"

namespace zel {

/// Any texture on a canvas, a render texture included.
class RawImage final : public Graphic {
public:
    [[nodiscard]] const std::shared_ptr<Texture>& texture() const { return m_texture; }
    void texture(std::shared_ptr<Texture> texture) { change(m_texture, std::move(texture)); }

    /// The part of the texture that is shown.
    [[nodiscard]] Rect uvRect() const { return m_uvRect; }
    void uvRect(Rect uv) { change(m_uvRect, uv); }

    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const override { return m_texture; }

    void savedFields(SavedFields& fields);

private:
    void fillMesh(Mesh& mesh, const Rect& area, const Canvas& root) override;

    std::shared_ptr<Texture> m_texture;
    Rect m_uvRect{0.0F, 0.0F, 1.0F, 1.0F};
};

} // namespace zel
