#pragma once

#include "zel/desktop/gl/gl_geometry.h"
#include "zel/desktop/gl/gl_program.h"
#include "zel/desktop/gl/gl_surface.h"
#include "zel/desktop/gl/gl_textures.h"
#include "zel/platform/graphics/drawing/graphics_backend.h"
#include "zel/platform/graphics/materials/shader.h"

namespace zel::desktop {

/// Draws the engine's lists with OpenGL ES 3.0, one instanced draw for each call.
///
/// The screen is a surface of the host's size rather than the window's buffer, so a frame can be
/// read at any time, and is the same with and without a display.
class GlRenderer final : public GraphicsBackend {
public:
    /// Throws `DeviceError`.
    GlRenderer(std::shared_ptr<const GlContext> context, int width, int height);

    [[nodiscard]] const GlSurface& screen() const { return *m_screen; }

    void beginFrame() override;
    void drawPass(const DrawList& list) override;

private:
    [[nodiscard]] const GlSurface& surfaceOf(const View& view) const;
    [[nodiscard]] const GlProgram& programOf(Shader::Program program) const;

    void applyMasking(const DrawList& list, const Masking& masking);
    void drawStencil(const View& view, std::span<const MaskShape> shapes);
    void draw(const View& view, const DrawCall& call);

    std::shared_ptr<const GlContext> m_context;
    GlProgram m_plain;
    GlProgram m_grey;
    GlProgram m_skeleton;
    GlProgram m_actor;
    GlProgram m_digits;
    GlProgram m_mask;
    GlTextures m_textures;
    GlGeometry m_geometry;
    std::unique_ptr<GlSurface> m_screen;
    /// The shapes of this pass that the stencil holds.
    std::optional<std::pair<std::size_t, std::size_t>> m_stencilShapes;
};

} // namespace zel::desktop
