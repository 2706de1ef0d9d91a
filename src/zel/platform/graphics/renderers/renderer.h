#pragma once

#include "zel/platform/animation/animation_target.h"
#include "zel/platform/graphics/drawing/drawable.h"
#include "zel/platform/graphics/materials/property_block.h"

namespace zel {

struct DrawState;

/// A drawable with a material, and with values of its own that stand in for the material's.
/// Clips animate those values as "material._Name".
class Renderer : public Drawable, public AnimationTarget {
public:
    void savedFields(SavedFields& fields);

    /// May be null; the renderer then draws with a plain one.
    [[nodiscard]] const std::shared_ptr<Material>& sharedMaterial() const { return m_material; }
    void sharedMaterial(std::shared_ptr<Material> material);

    /// A material that is this renderer's alone: the first call replaces the shared one by a copy.
    /// Null when there is none to copy.
    [[nodiscard]] const std::shared_ptr<Material>& material();

    [[nodiscard]] const PropertyBlock& propertyBlock() const { return m_properties; }
    void getPropertyBlock(PropertyBlock& block) const { block = m_properties; }
    /// Copies the block.
    void setPropertyBlock(const PropertyBlock& block) { m_properties = block; }
    void clearPropertyBlock() { m_properties.clear(); }

    [[nodiscard]] Action<Vector4> animatedProperty(std::string_view name) override;

protected:
    /// The mesh with this renderer's values, and its material or else the shader's plain one.
    [[nodiscard]] DrawState drawState(const Mesh& mesh, std::string_view fallbackShader) const;

private:
    std::shared_ptr<Material> m_material;
    bool m_ownsMaterial = false;
    PropertyBlock m_properties;
};

} // namespace zel
