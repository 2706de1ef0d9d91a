#pragma once

#include "zel/platform/graphics/drawing/graphics.h"
#include "zel/platform/graphics/materials/property_block.h"

#include <array>

namespace zel {

class TextGroupPool;

/// Gathers the glyphs of floating texts into as few instanced draws as will hold them.
class DigitBatch {
public:
    static constexpr std::size_t MaxBatchSize = Graphics::kMaxInstancesPerDraw;

    DigitBatch();

    /// Draws every live text, the oldest first.
    void submit(const TextGroupPool& texts, const std::shared_ptr<Material>& material, int layer);

private:
    void FlushBatch(std::size_t count, const std::shared_ptr<Material>& material, int layer);

    std::shared_ptr<Mesh> m_quadMesh;
    PropertyBlock m_block;
    /// The glyphs carry their own positions.
    std::array<Matrix4, MaxBatchSize> m_identityMatrices{};
    std::array<Vector4, MaxBatchSize> m_positions{};
    std::array<Vector4, MaxBatchSize> m_colorGlyph{};
    std::array<Vector4, MaxBatchSize> m_timeMode{};
    std::array<Vector4, MaxBatchSize> m_moveControl{};
};

} // namespace zel
