#pragma once

#include "zel/base/color.h"
#include "zel/base/vector.h"
#include "zel/platform/graphics/materials/property_id.h"

#include <memory>
#include <span>
#include <vector>

namespace zel {

class Texture;

/// Shader values by property. A block is a value: whoever is handed one copies it.
///
/// Numbers and colours are kept as vectors, a number in x. A property that is absent reads as zero,
/// null or empty. Clearing, refilling and assigning allocate nothing once the block has held as
/// much.
class PropertyBlock {
public:
    struct Value {
        PropertyId id;
        Vector4 vector{};
    };

    struct TextureSlot {
        PropertyId id;
        std::shared_ptr<Texture> texture;
    };

    void setFloat(PropertyId id, float value) { setVector(id, {value, 0.0F, 0.0F, 0.0F}); }
    void setInt(PropertyId id, int value) { setFloat(id, static_cast<float>(value)); }
    void setColor(PropertyId id, Color value) { setVector(id, toVector(value)); }
    void setVector(PropertyId id, Vector4 value);
    void setTexture(PropertyId id, std::shared_ptr<Texture> texture);
    /// `values` must not be an array of this block.
    void setVectorArray(PropertyId id, std::span<const Vector4> values);

    [[nodiscard]] float getFloat(PropertyId id) const { return getVector(id).x; }
    [[nodiscard]] int getInt(PropertyId id) const;
    [[nodiscard]] Color getColor(PropertyId id) const { return toColor(getVector(id)); }
    [[nodiscard]] Vector4 getVector(PropertyId id) const;
    [[nodiscard]] const std::shared_ptr<Texture>& getTexture(PropertyId id) const;
    /// Valid until the block changes.
    [[nodiscard]] std::span<const Vector4> getVectorArray(PropertyId id) const;

    /// Null unless a number, colour or vector is set under the id.
    [[nodiscard]] const Vector4* findVector(PropertyId id) const;
    [[nodiscard]] bool hasProperty(PropertyId id) const;
    [[nodiscard]] bool isEmpty() const { return m_values.empty() && holdsOnlyValues(); }
    /// True without textures and arrays.
    [[nodiscard]] bool holdsOnlyValues() const { return m_textures.empty() && m_arrays.empty(); }

    [[nodiscard]] std::span<const Value> values() const { return m_values; }
    [[nodiscard]] std::span<const TextureSlot> textures() const { return m_textures; }

    void clear();

    [[nodiscard]] static Vector4 toVector(Color c) { return {c.r, c.g, c.b, c.a}; }
    [[nodiscard]] static Color toColor(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

private:
    /// The arrays lie one after another in `m_arrayElements`, in the order of `m_arrays`.
    struct ArraySlot {
        PropertyId id;
        std::size_t size = 0;
    };

    std::vector<Value> m_values;
    std::vector<TextureSlot> m_textures;
    std::vector<ArraySlot> m_arrays;
    std::vector<Vector4> m_arrayElements;
};

} // namespace zel
