/*
 * Draws all glyphs of a text pool as instances of one quad. Glyph data is gathered into parallel
 * arrays, one per shader property, and sent off whenever they are full, so a text may be split
 * between two draws.
 */
#include "zel/presentation/digits/digit_batch.h"

#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/presentation/digits/text_group_pool.h"

namespace zel {
namespace {

const PropertyId kPositionsId("_InstancePositions");
const PropertyId kColorGlyphId("_InstanceColorGlyph");
const PropertyId kTimeModeId("_InstanceTimeMode");
const PropertyId kMoveControlId("_InstanceMoveCtrl");

} // namespace

DigitBatch::DigitBatch() : m_quadMesh(Mesh::createUnitQuad("GpuText_UnitQuad")) {
    // Positions travel in a property array, so the matrices that instancing asks for never need to
    // change.
    m_identityMatrices.fill(Matrix4(1.0F));
}

void DigitBatch::submit(const TextGroupPool& texts, const std::shared_ptr<Material>& material,
                        int layer) {
    std::size_t count = 0;
    for (int text = 0; text < texts.textCount(); ++text) {
        for (const GlyphInstance& glyph : texts.glyphsOfText(text)) {
            m_positions[count] = glyph.position;
            m_colorGlyph[count] = glyph.colorGlyph;
            m_timeMode[count] = glyph.timeMode;
            m_moveControl[count] = glyph.moveControl;
            // Flushing at the exact limit keeps the next write in bounds. With a limit of 500,
            // 1100 glyphs would make draws of 500, 500 and 100.
            if (++count == MaxBatchSize) {
                FlushBatch(count, material, layer);
                count = 0;
            }
        }
    }
    if (count > 0) {
        FlushBatch(count, material, layer);
    }
}

void DigitBatch::FlushBatch(std::size_t count, const std::shared_ptr<Material>& material,
                            int layer) {
    m_block.clear();
    // Entries beyond `count` are left over from earlier batches and must not be sent.
    m_block.setVectorArray(kPositionsId, std::span(m_positions).first(count));
    m_block.setVectorArray(kColorGlyphId, std::span(m_colorGlyph).first(count));
    m_block.setVectorArray(kTimeModeId, std::span(m_timeMode).first(count));
    m_block.setVectorArray(kMoveControlId, std::span(m_moveControl).first(count));
    Graphics::drawMeshInstanced(m_quadMesh, material, std::span(m_identityMatrices).first(count),
                                m_block, layer);
}

} // namespace zel
