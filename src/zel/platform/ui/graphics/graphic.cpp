/*
 * Keeps what a canvas needs to draw one graphic: mesh, texture and material. Setters only mark
 * parts as dirty, and `rebuild` later renews those parts in the `CanvasRenderer`. Subclasses
 * change the outcome through `fillMesh`, `updateGeometry` and `modifiedMaterial`.
 */
#include "zel/platform/ui/graphics/graphic.h"

#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/graphics/shadow.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {

void CanvasRenderer::setMesh(const Mesh& source) {
    // `source` must be another mesh, since this empties the target before copying.
    mesh.clear();
    mesh.append(source);
}

RectTransform& Graphic::rectTransform() const {
    if (!m_rectangle) {
        m_rectangle = RectTransform::of(sceneObject());
    }
    return *m_rectangle;
}

Ref<Canvas> Graphic::canvas() const {
    return Canvas::holding(sceneObject());
}

void Graphic::material(std::shared_ptr<Material> material) {
    m_material = std::move(material);
    setMaterialDirty();
}

void Graphic::rebuild(const Canvas& root) {
    updateMaterialIfDirty();
    const Rect area = rectTransform().rect();
    // Size and scale are compared here, so changing them needs no call to `setVerticesDirty`.
    if (m_areVerticesDirty || area != m_builtArea || root.scaleFactor() != m_builtScaleFactor) {
        // Cleared before the build, so that a change made during it leads to another one.
        m_areVerticesDirty = false;
        m_builtArea = area;
        m_builtScaleFactor = root.scaleFactor();
        updateGeometry(area, root);
    }
}

void Graphic::setAllDirty() {
    setVerticesDirty();
    setMaterialDirty();
}

void Graphic::savedFields(SavedFields& fields) {
    fields("color", m_color);
    fields("material", m_material);
    fields("raycastTarget", m_raycastTarget);
}

Action<Vector4> Graphic::animatedProperty(std::string_view name) {
    if (name == "color") {
        // The action holds a plain `this` and must not be called once the graphic is gone.
        return [this](Vector4 value) { color(PropertyBlock::toColor(value)); };
    }
    if (name == "alpha") {
        return [this](Vector4 value) { color(m_color.withAlpha(value.x)); };
    }
    return nullptr;
}

void Graphic::onEnable() {
    m_rectangle = RectTransform::of(sceneObject());
    setAllDirty();
}

void Graphic::fillMesh(Mesh& mesh, const Rect& area, const Canvas& /*root*/) {
    mesh.addQuad(area, {0.0F, 0.0F, 1.0F, 1.0F}, m_color);
}

void Graphic::updateGeometry(const Rect& area, const Canvas& root) {
    m_renderer.mesh.clear();
    if (area.width >= 0.0F && area.height >= 0.0F) {
        fillMesh(m_renderer.mesh, area, root);
    }
    // The texture is fetched only here, so a subclass whose texture changes must mark the vertices
    // dirty too.
    m_renderer.texture = mainTexture();
    // Each effect works on the mesh that the previous one left.
    sceneObject().forEachComponent<Shadow>([this](const Shadow& effect) {
        if (effect.isActiveAndEnabled()) {
            effect.modifyMesh(m_renderer.mesh);
        }
    });
}

std::shared_ptr<Material> Graphic::modifiedMaterial(std::shared_ptr<Material> base) {
    return base;
}

void Graphic::updateMaterialIfDirty() {
    if (std::exchange(m_isMaterialDirty, false)) {
        const std::shared_ptr<Material>& fallback = Material::defaultFor(Shader::kUi);
        const std::shared_ptr<Material> own = material();
        const std::shared_ptr<Material> modified = modifiedMaterial(own ? own : fallback);
        // The default material steps in twice: as the base when the graphic has none, and here
        // when `modifiedMaterial` gives null.
        m_renderer.material = modified ? modified : fallback;
    }
}

} // namespace zel
