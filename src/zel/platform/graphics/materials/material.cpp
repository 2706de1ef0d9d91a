/*
 * Makes materials, which are a shader pointer joined to a property block that starts as a copy of
 * the shader's defaults. After that the block is the material's own, so setting a value leaves the
 * shader and other materials alone. Default materials are made on first request and then shared.
 */
#include "zel/platform/graphics/materials/material.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/platform/engine/engine_local.h"

#include <list>

namespace zel {
namespace {

/// A list, so that the references handed out stay valid.
EngineLocal<std::list<std::shared_ptr<Material>>> defaultMaterials;

} // namespace

// The shader is pointed to, not copied, and must outlive the material.
Material::Material(const Shader& shader) : PropertyBlock(shader.defaults), m_shader(&shader) {}

std::shared_ptr<Material> Material::create(std::string_view shaderName) {
    const Shader* const shader = Shader::find(shaderName);
    if (shader == nullptr) {
        throw ArgumentError(formatText("There is no shader named '{0}'.", shaderName));
    }
    return std::make_shared<Material>(*shader);
}

const std::shared_ptr<Material>& Material::defaultFor(std::string_view shaderName) {
    for (const std::shared_ptr<Material>& material : *defaultMaterials) {
        if (material->shader().name == shaderName) {
            return material;
        }
    }
    // `create` runs before the list grows, so an unknown name throws and adds nothing.
    return defaultMaterials->emplace_back(create(shaderName));
}

std::shared_ptr<Material> Material::clone() const {
    auto copy = std::make_shared<Material>(*m_shader);
    copy->name(name());
    // Replaces the defaults from the constructor with this material's values. Textures are shared
    // with the original, not duplicated.
    static_cast<PropertyBlock&>(*copy) = static_cast<const PropertyBlock&>(*this);
    return copy;
}

void Material::shader(const Shader& shader) {
    m_shader = &shader;
    for (const Value& value : shader.defaults.values()) {
        // A texture slot that holds null still counts as present and is not refilled.
        if (!hasProperty(value.id)) {
            setVector(value.id, value.vector);
        }
    }
    for (const TextureSlot& slot : shader.defaults.textures()) {
        if (!hasProperty(slot.id)) {
            setTexture(slot.id, slot.texture);
        }
    }
}

const std::shared_ptr<Texture>& Material::mainTexture() const {
    return getTexture(PropertyId::mainTex());
}

void Material::mainTexture(std::shared_ptr<Texture> texture) {
    setTexture(PropertyId::mainTex(), std::move(texture));
}

Vector2 Material::mainTextureScale() const {
    return {getVector(PropertyId::mainTexST())};
}

void Material::mainTextureScale(Vector2 scale) {
    // Scale and offset share one vector, so the other half is read and written back: scale (2, 2)
    // with offset (0.5, 0) is stored as (2, 2, 0.5, 0).
    setVector(PropertyId::mainTexST(), {scale, mainTextureOffset()});
}

Vector2 Material::mainTextureOffset() const {
    const Vector4 placement = getVector(PropertyId::mainTexST());
    return {placement.z, placement.w};
}

void Material::mainTextureOffset(Vector2 offset) {
    setVector(PropertyId::mainTexST(), {mainTextureScale(), offset});
}

} // namespace zel
