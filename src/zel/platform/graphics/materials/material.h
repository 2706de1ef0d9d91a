#pragma once

#include "zel/platform/assets/asset.h"
#include "zel/platform/graphics/materials/shader.h"

namespace zel {

/// A shader with values for its properties, read and written as in any `PropertyBlock`.
/// It has the properties that its shader declares, and any that were set on it.
class Material final : public Asset, public PropertyBlock {
public:
    explicit Material(const Shader& shader);

    /// Throws `ArgumentError` when no shader has the name.
    [[nodiscard]] static std::shared_ptr<Material> create(std::string_view shaderName);

    /// The engine's one material of that shader with nothing set, for whoever has no other.
    [[nodiscard]] static const std::shared_ptr<Material>& defaultFor(std::string_view shaderName);

    [[nodiscard]] std::shared_ptr<Material> clone() const;

    [[nodiscard]] const Shader& shader() const { return *m_shader; }
    /// Values stay; the properties that are new take their defaults.
    void shader(const Shader& shader);

    [[nodiscard]] Color color() const { return getColor(PropertyId::color()); }
    void color(Color color) { setColor(PropertyId::color(), color); }

    [[nodiscard]] const std::shared_ptr<Texture>& mainTexture() const;
    void mainTexture(std::shared_ptr<Texture> texture);
    [[nodiscard]] Vector2 mainTextureScale() const;
    void mainTextureScale(Vector2 scale);
    [[nodiscard]] Vector2 mainTextureOffset() const;
    void mainTextureOffset(Vector2 offset);

private:
    const Shader* m_shader;
};

} // namespace zel
