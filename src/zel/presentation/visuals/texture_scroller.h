#pragma once

#include "zel/base/color.h"
#include "zel/base/vector.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

#include <memory>

namespace zel {

class SavedFields;

/// Tints a material and scrolls its main texture. Subclasses say whose material that is.
class TextureScroller : public Component {
public:
    void savedFields(SavedFields& fields);

    bool pauseTimer = false; ///< Whether the engine's time scale counts.
    Vector2 uvDefaultTiling{1.0F, 1.0F};
    Vector2 uvDefaultOffset{};
    Vector2 uvOffsetSpeed{}; ///< Texture widths and heights per second.
    Color matDefaultColor = Color::white();

protected:
    void awake() override;
    void start() override;

    /// Looks for what shows the material. If there is none, the scroller disables itself.
    [[nodiscard]] virtual bool findSurface() = 0;
    /// Null without a surface, and for one that has no material.
    [[nodiscard]] virtual std::shared_ptr<Material> surfaceMaterial() = 0;

    /// Null before the start.
    [[nodiscard]] const std::shared_ptr<Material>& scrolledMaterial() const { return m_material; }

private:
    void update() override;

    std::shared_ptr<Material> m_material;
    Vector2 m_offset{};
};

} // namespace zel
