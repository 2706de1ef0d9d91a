#pragma once

#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/renderers/renderer.h"

namespace zel {

/// `Sliced` fills the renderer's `size`, keeping the sprite's borders as they are.
ZEL_ENUM(SpriteDrawMode, Simple, Sliced);

/// Draws a sprite in its transform's x-y plane, with the pivot at the origin.
/// Clips animate "color", "alpha" and "size".
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    void savedFields(SavedFields& fields);
    void draw(DrawList& list) override;
    [[nodiscard]] Action<Vector4> animatedProperty(std::string_view name) override;

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1.0F, 1.0F}; ///< In world units.
    MaskInteraction maskInteraction = MaskInteraction::None;

private:
    struct SlicedMesh;

    [[nodiscard]] const Mesh& slicedMesh();

    std::unique_ptr<SlicedMesh> m_sliced;
};

} // namespace zel
