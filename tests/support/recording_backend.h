#pragma once

#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/drawing/graphics_backend.h"

#include <memory>

namespace zel::test {

/// A back end that keeps the passes of the last frame, and allocates nothing once it is warm.
///
/// Their instance data are copies. The meshes, materials and textures that they point at are not,
/// and the block of an instanced draw is emptied when its pass ends.
class RecordingBackend final : public GraphicsBackend {
public:
    /// Gives the running engine a new one.
    static std::shared_ptr<RecordingBackend> attach();

    void beginFrame() override { m_passCount = 0; }
    void drawPass(const DrawList& list) override;

    [[nodiscard]] std::span<const DrawList> passes() const {
        return std::span(m_passes).first(m_passCount);
    }

    /// The calls of all passes.
    [[nodiscard]] int drawCount() const;

private:
    std::vector<DrawList> m_passes;
    std::size_t m_passCount = 0;
};

} // namespace zel::test
