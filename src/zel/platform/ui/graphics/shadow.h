#pragma once

#include "zel/base/color.h"
#include "zel/base/vector.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

#include <span>

namespace zel {

class SavedFields;

/// Draws a shifted copy in one colour behind the graphic on its object, and fades with it.
class Shadow : public Component {
public:
    [[nodiscard]] Color effectColor() const { return m_color; }
    void effectColor(Color color);

    [[nodiscard]] Vector2 effectDistance() const { return m_distance; }

    virtual void modifyMesh(Mesh& mesh) const;

    void savedFields(SavedFields& fields);

protected:
    void addCopiesBehind(Mesh& mesh, std::span<const Vector2> shifts) const;

private:
    void onEnable() override { refreshGraphic(); }
    void onDisable() override { refreshGraphic(); }
    void refreshGraphic();

    Color m_color{0.0F, 0.0F, 0.0F, 0.5F};
    Vector2 m_distance{1.0F, -1.0F};
};

} // namespace zel
