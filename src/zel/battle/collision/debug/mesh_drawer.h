#pragma once

#include "zel/base/color.h"
#include "zel/base/vector.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

#include <string_view>

namespace zel {

/// Builds filled debug shapes into its object's mesh, in the local x-y plane. It adds the mesh
/// filter and the mesh renderer if the object lacks them.
///
/// Without `clear` a shape joins those before it, and they all take its colour: there is one
/// material. Angles are degrees from +x towards +y.
class MeshDrawer final : public Component {
public:
    /// It is given a new, empty mesh at first use.
    [[nodiscard]] MeshFilter& meshFilter();

    void DrawPoint(Vector3 offset, Color color, bool clear);
    void DrawCircle(Vector3 offset, float radius, Color color, bool clear);
    void DrawRectangle(Vector3 offset, Vector2 size, Color color, bool clear);
    void DrawRectRay(Vector3 offset, Vector2 size, Color color, bool clear);
    void DrawSector(Vector3 offset, float centerAngle, float sectorAngle, float radius, Color color,
                    bool clear);

    /// Additive, and fading towards both edges. Its colour is in its vertices.
    void DrawRing(Vector3 offset, float innerRadius, float outerRadius, Color color, bool clear);

    void DrawLine(Vector2 start, Vector2 end, int width, Color color, bool clear);
    void DrawLine(Vector2 offset, float length, float angle, int width, Color color, bool clear);
    /// Along +x.
    void DrawLine(Vector2 offset, float length, int width, Color color, bool clear);

private:
    [[nodiscard]] Mesh& beginShape(bool clear);
    [[nodiscard]] Material& material(std::string_view shaderIfNew);
    void tint(Color color);

    Ref<MeshFilter> m_meshFilter;
};

} // namespace zel
