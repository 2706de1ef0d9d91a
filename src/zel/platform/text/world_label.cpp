/*
 * Draws a text through a mesh that is refilled only in the first visible draw after a change;
 * moving or recolouring the label changes just the matrix and colour handed to the list.
 */
#include "zel/platform/text/world_label.h"

#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/materials/shader.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {
namespace {

/// How large a label gets on the screen is unknown, so every size shares glyphs of this one.
constexpr float kGlyphPixels = 64.0F;

} // namespace

WorldLabel::WorldLabel() {
    block().setStyle({.fontSize = 36.0F, .alignment = TextAnchor::MiddleCenter, .wrap = false});
}

void WorldLabel::savedFields(SavedFields& fields) {
    Renderer::savedFields(fields);
    block().savedFields(fields);
    fields("color", m_color);
    fields.expect(!style().wrap && !style().truncate, "a world label has no box to fit into");
}

void WorldLabel::draw(DrawList& list) {
    if (m_color.a <= 0.0F || fontSize() <= 0.0F) {
        return;
    }
    if (std::exchange(m_isMeshStale, false)) {
        // The empty box puts the aligned point of the text at the origin. At font size 36 a unit
        // gets 64 / 36, about 1.8 pixels; the test above rules out a division by zero.
        m_atlas = block().fillMesh(m_mesh, Rect(), kGlyphPixels / fontSize(), Color::white());
    }
    DrawState state = drawState(m_mesh, Shader::kSprite);
    state.texture = m_atlas.get();
    list.add(state, localToWorldMatrix(transform()), m_color);
}

} // namespace zel
