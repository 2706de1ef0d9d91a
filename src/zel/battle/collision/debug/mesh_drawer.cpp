/*
 * Turns each shape into vertices and triangles appended to one mesh, which the object's mesh
 * filter holds. A draw call first gets the mesh from `beginShape`, which empties it on request,
 * then adds a fan, a quad or the bands of a ring, and last sets up the renderer's material. Since
 * shapes may pile up in the mesh, triangle indices have to count from the vertices already there.
 */
#include "zel/battle/collision/debug/mesh_drawer.h"

#include "zel/base/numbers.h"
#include "zel/battle/collision/debug/outlines.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/renderers/mesh_filter.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {
namespace {

using outlines::onCircle;

constexpr int kArcSteps = 100;

// Multiplying before dividing lands the last step of a full circle on exactly 360 degrees: 100 *
// 360 / 100.
float angleAtStep(float startAngle, float sweep, int step) {
    return startAngle + toFloat(step) * sweep / toFloat(kArcSteps);
}

/// An arc's points, joined to the vertex `hub`, which may be the first of them.
void addFan(Mesh& mesh, int hub, Vector3 center, float radius, float startAngle, float sweep) {
    // Taken before the arc's points are added, so that the indices hold even when the mesh already
    // has other shapes.
    const int first = mesh.vertexCount();
    // One point more than there are triangles: 101 points bound 100 steps.
    for (int step = 0; step <= kArcSteps; ++step) {
        mesh.addVertex({onCircle(center, radius, angleAtStep(startAngle, sweep, step))});
    }
    for (int step = 0; step < kArcSteps; ++step) {
        mesh.addTriangle(hub, first + step, first + step + 1);
    }
}

void addQuad(Mesh& mesh, const outlines::Quad& corners) {
    mesh.addQuad({Vertex{corners[0]}, Vertex{corners[1]}, Vertex{corners[2]}, Vertex{corners[3]}});
}

template <class Part>
Ref<Part> getOrAdd(SceneObject& object) {
    const Ref<Part> present = object.getComponent<Part>();
    return present ? present : object.addComponent<Part>();
}

} // namespace

MeshFilter& MeshDrawer::meshFilter() {
    if (!m_meshFilter) {
        m_meshFilter = getOrAdd<MeshFilter>(sceneObject());
        // Replaces whatever mesh a filter already on the object had, so that clearing and
        // appending here cannot alter a mesh that others share.
        m_meshFilter->sharedMesh = std::make_shared<Mesh>();
    }
    return *m_meshFilter;
}

void MeshDrawer::DrawPoint(Vector3 offset, Color color, bool clear) {
    DrawCircle(offset, outlines::kPointRadius, color, clear);
}

void MeshDrawer::DrawCircle(Vector3 offset, float radius, Color color, bool clear) {
    Mesh& mesh = beginShape(clear);
    // The hub is the index that the arc's first point is about to get, so the circle needs no
    // centre vertex. The first and last triangles are flat, because the hub coincides with one of
    // their other corners.
    addFan(mesh, mesh.vertexCount(), offset, radius, 0.0F, 360.0F);
    tint(color);
}

void MeshDrawer::DrawRectangle(Vector3 offset, Vector2 size, Color color, bool clear) {
    const Vector2 half = size / 2.0F;
    addQuad(beginShape(clear),
            outlines::around(offset, {-half, {-half.x, half.y}, half, {half.x, -half.y}}));
    tint(color);
}

void MeshDrawer::DrawRectRay(Vector3 offset, Vector2 size, Color color, bool clear) {
    addQuad(beginShape(clear), outlines::rectRay(offset, size));
    tint(color);
}

void MeshDrawer::DrawSector(Vector3 offset, float centerAngle, float sectorAngle, float radius,
                            Color color, bool clear) {
    Mesh& mesh = beginShape(clear);
    // The apex has to be added before the fan, which takes the vertex count as the start of its
    // arc.
    const int apex = mesh.addVertex({offset});
    addFan(mesh, apex, offset, radius, centerAngle - sectorAngle / 2.0F, sectorAngle);
    tint(color);
}

void MeshDrawer::DrawRing(Vector3 offset, float innerRadius, float outerRadius, Color color,
                          bool clear) {
    Mesh& mesh = beginShape(clear);
    const int first = mesh.vertexCount();
    const Color faded{color.r, color.g, color.b, 0.0F};
    const float middleRadius = (innerRadius + outerRadius) / 2.0F;
    // Each step adds three vertices, inner, middle and outer, so step s begins at `first + 3 * s`.
    // Only the middle one is opaque to the degree of `color`; the edges have zero alpha.
    for (int step = 0; step <= kArcSteps; ++step) {
        const float angle = angleAtStep(0.0F, 360.0F, step);
        mesh.addVertex({.position = onCircle(offset, innerRadius, angle), .color = faded});
        mesh.addVertex({.position = onCircle(offset, middleRadius, angle), .color = color});
        mesh.addVertex({.position = onCircle(offset, outerRadius, angle), .color = faded});
    }
    for (int step = 0; step < kArcSteps; ++step) {
        // The inner band and then the outer; the next step's points are three further on.
        for (const int corner : {first + 3 * step, first + 3 * step + 1}) {
            // Two triangles for each piece of a band. For the inner band of step 0 they are 0, 1,
            // 4 and 0, 4, 3; for the outer band 1, 2, 5 and 1, 5, 4.
            mesh.addTriangle(corner, corner + 1, corner + 4);
            mesh.addTriangle(corner, corner + 4, corner + 3);
        }
    }
    // The name passed in matters only if a material has to be created. The shader is set as well,
    // for a material left by an earlier shape.
    material(Shader::kParticleAdditive).shader(deref(Shader::find(Shader::kParticleAdditive)));
}

void MeshDrawer::DrawLine(Vector2 start, Vector2 end, int width, Color color, bool clear) {
    const Vector2 along = math::normalized(end - start);
    // Half the width to each side of the line. From (0, 0) to (10, 0) with width 4, `side` is (0,
    // 2) and the corners are (0, 2), (10, 2), (10, -2) and (0, -2).
    const Vector2 side = Vector2{-along.y, along.x} * (toFloat(width) / 2.0F);
    addQuad(beginShape(clear),
            outlines::around(Vector3{}, {start + side, end + side, end - side, start - side}));
    tint(color);
}

void MeshDrawer::DrawLine(Vector2 offset, float length, float angle, int width, Color color,
                          bool clear) {
    DrawLine(offset, Vector2(onCircle({offset, 0.0F}, length, angle)), width, color, clear);
}

void MeshDrawer::DrawLine(Vector2 offset, float length, int width, Color color, bool clear) {
    DrawLine(offset, length, 0.0F, width, color, clear);
}

Mesh& MeshDrawer::beginShape(bool clear) {
    // A reference to the filter's own pointer, so that a mesh made here is stored in the filter
    // and not just in a local copy.
    std::shared_ptr<Mesh>& mesh = meshFilter().sharedMesh;
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
    }
    if (clear) {
        mesh->clear();
    }
    return *mesh;
}

Material& MeshDrawer::material(std::string_view shaderIfNew) {
    const Ref<MeshRenderer> renderer = getOrAdd<MeshRenderer>(sceneObject());
    // Created once and then kept, so a later call with another shader name gets the existing
    // material unchanged.
    if (!renderer->sharedMaterial()) {
        renderer->sharedMaterial(Material::create(shaderIfNew));
    }
    return *renderer->sharedMaterial();
}

void MeshDrawer::tint(Color color) {
    material(Shader::kSprite).color(color);
}

} // namespace zel
