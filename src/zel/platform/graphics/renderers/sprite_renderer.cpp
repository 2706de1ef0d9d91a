/*
 * Turns a sprite, its colour and its flips into one entry of a draw list. `draw` picks the
 * sprite's shared mesh or this renderer's cached sliced one, lets `SpriteMask` add its shapes, and
 * applies the flips to the matrix.
 */
#include "zel/platform/graphics/renderers/sprite_renderer.h"

#include "zel/platform/graphics/materials/shader.h"
#include "zel/platform/graphics/renderers/sprite_mask.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

/// A mesh, and what it was built for.
struct SpriteRenderer::SlicedMesh {
    Mesh mesh;
    int spriteId = 0;
    Vector2 size{};
};

SpriteRenderer::SpriteRenderer() = default;
// Defined here because `std::unique_ptr` can delete a `SlicedMesh` only where that type is
// complete.
SpriteRenderer::~SpriteRenderer() = default;

void SpriteRenderer::savedFields(SavedFields& fields) {
    Renderer::savedFields(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("drawMode", drawMode);
    fields("size", size);
    fields("maskInteraction", maskInteraction);
}

void SpriteRenderer::draw(DrawList& list) {
    if (!sprite || color.a <= 0.0F) {
        return;
    }
    const Mesh& mesh = drawMode == SpriteDrawMode::Sliced ? slicedMesh() : sprite->mesh();
    DrawState state = drawState(mesh, Shader::kSprite);
    state.texture = sprite->texture().get();
    if (maskInteraction != MaskInteraction::None) {
        state.masking = SpriteMask::addShapesOver(transform(), maskInteraction, list);
    }
    Matrix4 localToWorld = localToWorldMatrix(transform());
    // Negating an axis of the matrix mirrors the sprite about its pivot, which is the mesh's
    // origin, so neither mesh has to be rebuilt for a flip.
    localToWorld[0] *= flipX ? -1.0F : 1.0F;
    localToWorld[1] *= flipY ? -1.0F : 1.0F;
    list.add(state, localToWorld, color);
}

Action<Vector4> SpriteRenderer::animatedProperty(std::string_view name) {
    if (name == "color") {
        return [this](Vector4 value) { color = PropertyBlock::toColor(value); };
    }
    if (name == "alpha") {
        return [this](Vector4 value) { color.a = value.x; };
    }
    if (name == "size") {
        return [this](Vector4 value) { size = Vector2(value); };
    }
    return Renderer::animatedProperty(name);
}

const Mesh& SpriteRenderer::slicedMesh() {
    if (!m_sliced) {
        m_sliced = std::make_unique<SlicedMesh>();
    }
    // A sprite never changes, so its id and the size tell whether the cached mesh still fits. The
    // colour is handed to the list instead and needs no rebuild.
    if (m_sliced->spriteId != sprite->instanceId() || m_sliced->size != size) {
        m_sliced->spriteId = sprite->instanceId();
        m_sliced->size = size;
        // Places the area so that the pivot falls on the origin: a pivot of (50, 50) in a 100 x
        // 100 frame with a size of (4, 2) gives the corner (-2, -1).
        const Vector2 corner = -sprite->pivot() / sprite->rect().size() * size;
        m_sliced->mesh.clear();
        sprite->appendSliced(m_sliced->mesh, {corner.x, corner.y, size.x, size.y},
                             1.0F / sprite->pixelsPerUnit());
    }
    return m_sliced->mesh;
}

} // namespace zel
