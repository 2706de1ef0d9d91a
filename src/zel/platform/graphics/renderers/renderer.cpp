/*
 * Keeps a renderer's material and its own values, and joins them with a mesh into the draw state
 * that subclasses put in a draw list. `material()` clones a shared material once and then hands
 * out the same copy. Animated values go to the property block, so the material itself stays
 * untouched.
 */
#include "zel/platform/graphics/renderers/renderer.h"

#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void Renderer::savedFields(SavedFields& fields) {
    Drawable::savedFields(fields);
    fields("material", m_material);
}

void Renderer::sharedMaterial(std::shared_ptr<Material> material) {
    // Setting the owned copy again keeps it owned; a different material counts as shared, so the
    // next `material()` clones it.
    m_ownsMaterial = m_ownsMaterial && material == m_material;
    m_material = std::move(material);
}

const std::shared_ptr<Material>& Renderer::material() {
    if (m_material && !m_ownsMaterial) {
        m_material = m_material->clone();
        m_ownsMaterial = true;
    }
    return m_material;
}

Action<Vector4> Renderer::animatedProperty(std::string_view name) {
    constexpr std::string_view kPrefix = "material.";
    if (!name.starts_with(kPrefix)) {
        return nullptr;
    }
    const PropertyId id(name.substr(kPrefix.size()));
    return [this, id](Vector4 value) { m_properties.setVector(id, value); };
}

DrawState Renderer::drawState(const Mesh& mesh, std::string_view fallbackShader) const {
    return {.mesh = &mesh,
            .material = (m_material ? m_material : Material::defaultFor(fallbackShader)).get(),
            .properties = m_properties.isEmpty() ? nullptr : &m_properties};
}

} // namespace zel
