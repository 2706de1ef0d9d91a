#pragma once

#include "zel/base/color.h"
#include "zel/base/rect.h"
#include "zel/platform/assets/asset.h"
#include "zel/platform/graphics/backend_resource.h"

#include <array>
#include <span>
#include <vector>

namespace zel {

struct Vertex {
    Vector3 position{};
    Vector2 uv{};
    Color color = Color::white();
};

/// Unlit triangles, seen from both sides. Every index names a vertex, and refilling a mesh
/// allocates nothing once it has been as large.
class Mesh final : public Asset, public BackendResource {
public:
    Mesh() = default;

    /// From (−0.5, −0.5) to (0.5, 0.5) with the whole texture on it; triangles 0 1 2 and 0 2 3.
    [[nodiscard]] static std::shared_ptr<Mesh> createUnitQuad(std::string name = {});

    [[nodiscard]] std::span<const Vertex> vertices() const { return m_vertices; }
    /// Three vertex indexes for each triangle.
    [[nodiscard]] std::span<const int> triangles() const { return m_triangles; }
    [[nodiscard]] int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    [[nodiscard]] bool isEmpty() const { return m_triangles.empty(); }

    /// To be changed before the next frame is drawn.
    [[nodiscard]] std::span<Vertex> editVertices();

    void clear();

    /// Returns the new vertex's index.
    int addVertex(const Vertex& vertex);
    /// Throws `OutOfRangeError` unless the three vertices exist.
    void addTriangle(int first, int second, int third);
    /// The corners go round the quad.
    void addQuad(const std::array<Vertex, 4>& corners);
    /// In the x-y plane, anticlockwise from the bottom left corner.
    void addQuad(const Rect& area, const Rect& uv, Color color = Color::white());
    /// `other` must be another mesh.
    void append(const Mesh& other);

private:
    std::vector<Vertex> m_vertices;
    std::vector<int> m_triangles;
};

} // namespace zel
