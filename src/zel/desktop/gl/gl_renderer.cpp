/*
 * Carries out the engine's draw lists. beginFrame fits the screen surface to the host and clears
 * it; drawPass binds a list's surface, uploads its instances, and sets mask, clip, texture and
 * program before each draw. The stencil and scissor tests persist in the context from one draw to
 * the next, so every call sets them or turns them off. The stencil is redrawn only when a masked
 * call needs other shapes than it holds. Errors of the driver surface at the end of the pass.
 */
#include "zel/desktop/gl/gl_renderer.h"

#include "zel/base/errors.h"
#include "zel/base/math.h"
#include "zel/base/numbers.h"
#include "zel/desktop/gl/gl_copy.h"
#include "zel/desktop/gl/shader_sources.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/textures/render_texture.h"

#include <algorithm>

namespace zel::desktop {
namespace {

const PropertyId kTextures("_Textures");

constexpr GLint kInsideMask = 1;
constexpr GLuint kAllStencilBits = 0xFF;

void clear(Color color) {
    // A clip left on by the last draw would limit the clear as well.
    glDisable(GL_SCISSOR_TEST);
    // Clearing skips the blending, so the colour is premultiplied here: full red at alpha 0.5 is
    // stored as 0.5, 0, 0, 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

int toPixels(float fraction, int side) {
    return roundToInt(math::clamp01(fraction) * toFloat(side));
}

void applyClip(const std::optional<Rect>& clip, const GlSurface& surface) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The edges are rounded, not the size, so clips that share an edge meet without gap or
    // overlap. On 800 pixels, 0.25 to 0.75 gives 200 to 600, a width of 400.
    const int left = toPixels(clip->xMin(), surface.width());
    const int right = toPixels(clip->xMax(), surface.width());
    const int bottom = toPixels(clip->yMin(), surface.height());
    const int top = toPixels(clip->yMax(), surface.height());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

} // namespace

// m_context is the first member and so is destroyed last, which keeps the context alive while the
// others delete their objects.
GlRenderer::GlRenderer(std::shared_ptr<const GlContext> context, int width, int height)
    : m_context(std::move(context)),
      m_plain(kPlainSource),
      m_grey(kGreySource),
      m_skeleton(kSkeletonSource),
      m_actor(kActorSource),
      m_digits(kDigitsSource),
      m_mask(kMaskSource),
      m_screen(std::make_unique<GlSurface>(width, height)) {
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    checkDriver();
}

void GlRenderer::beginFrame() {
    // A host of size zero would ask for a surface without pixels, which the driver refuses.
    const int width = std::max(Host::current().screenWidth, 1);
    const int height = std::max(Host::current().screenHeight, 1);
    if (width != m_screen->width() || height != m_screen->height()) {
        m_screen = std::make_unique<GlSurface>(width, height);
    }
    m_screen->bind();
    clear({0.0F, 0.0F, 0.0F, 1.0F});
}

void GlRenderer::drawPass(const DrawList& list) {
    const View& view = list.view();
    const GlSurface& surface = surfaceOf(view);
    surface.bind();
    if (std::optional<Color> color = view.clearColor) {
        // The screen is opaque whatever alpha the view gives. With an alpha of 0, clear() would
        // turn the colour black.
        color->a = view.target != nullptr ? color->a : 1.0F;
        clear(*color);
    }
    m_geometry.uploadInstances(list.instanceData());
    // Shape numbers count within one list, and the surface may be another, so nothing carries over
    // from the last pass.
    m_stencilShapes.reset();
    for (const DrawCall& call : list.calls()) {
        // Masking comes before the clip because drawStencil turns the scissor test off.
        applyMasking(list, call.state.masking);
        applyClip(call.state.clip, surface);
        draw(view, call);
    }
    checkDriver();
}

const GlSurface& GlRenderer::surfaceOf(const View& view) const {
    const RenderTexture* const target = view.target;
    return target != nullptr ? copyOf<GlSurface>(*target, target->width(), target->height())
                             : *m_screen;
}

const GlProgram& GlRenderer::programOf(Shader::Program program) const {
    switch (program) {
    case Shader::Program::Plain:
        break;
    case Shader::Program::Grey:
        return m_grey;
    case Shader::Program::Skeleton:
        return m_skeleton;
    case Shader::Program::Actor:
        return m_actor;
    case Shader::Program::Digits:
        return m_digits;
    }
    // Plain leaves the switch to land here, so a value outside the enum gets this program too.
    return m_plain;
}

void GlRenderer::applyMasking(const DrawList& list, const Masking& masking) {
    if (masking.interaction == MaskInteraction::None) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Three masked calls with the shapes (0, 2), (0, 2) and (2, 1) draw the stencil twice. Inside
    // and outside share it, as only the test below differs.
    if (const std::pair shapes(masking.firstShape, masking.shapeCount); m_stencilShapes != shapes) {
        drawStencil(list.view(), list.maskShapes(masking));
        m_stencilShapes = shapes;
    }
    const bool showsInside = masking.interaction == MaskInteraction::VisibleInsideMask;
    glStencilFunc(showsInside ? GL_EQUAL : GL_NOTEQUAL, kInsideMask, kAllStencilBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlRenderer::drawStencil(const View& view, std::span<const MaskShape> shapes) {
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(GL_ALWAYS, kInsideMask, kAllStencilBits);
    // Every shape writes the same value, so overlapping shapes form a union.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const MaskShape& shape : shapes) {
        m_mask.use(view, shape);
        m_textures.bind(shape.texture);
        m_geometry.draw(deref(shape.mesh), shape.localToWorld);
    }
}

void GlRenderer::draw(const View& view, const DrawCall& call) {
    const Shader::Program program = call.state.material->shader().program;
    if (program == Shader::Program::Actor) {
        m_textures.bindArray(call.state.sampler(kTextures));
    } else {
        const Texture* const texture = call.state.sampler(PropertyId::mainTex());
        // The driver cannot read a picture while it draws into it.
        if (texture != nullptr && texture == view.target) {
            return;
        }
        m_textures.bind(texture);
    }
    programOf(program).use(view, call.state);
    m_geometry.draw(call);
}

} // namespace zel::desktop
