/*
 * Collects vertices and the index triples that join them into triangles. Indexes are checked or
 * computed on the way in, so that they name existing vertices. Whatever changes the mesh also
 * calls `markChanged`.
 */
#include "zel/platform/graphics/meshes/mesh.h"

#include "zel/base/errors.h"

namespace zel {

std::shared_ptr<Mesh> Mesh::createUnitQuad(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name(std::move(name));
    // Both rects are a corner and a size, so the area ends at 0.5.
    mesh->addQuad({-0.5F, -0.5F, 1.0F, 1.0F}, {0.0F, 0.0F, 1.0F, 1.0F});
    return mesh;
}

std::span<Vertex> Mesh::editVertices() {
    // Marked in advance, since later writes through the span go unnoticed here.
    markChanged();
    return m_vertices;
}

void Mesh::clear() {
    m_vertices.clear();
    m_triangles.clear();
    markChanged();
}

int Mesh::addVertex(const Vertex& vertex) {
    m_vertices.push_back(vertex);
    markChanged();
    return vertexCount() - 1;
}

void Mesh::addTriangle(int first, int second, int third) {
    // All three are checked before any is stored, so a throw leaves the mesh as it was.
    for (const int index : {first, second, third}) {
        if (index < 0 || index >= vertexCount()) {
            throwIndexOutOfRange(index, m_vertices.size());
        }
    }
    m_triangles.insert(m_triangles.end(), {first, second, third});
    markChanged();
}

void Mesh::addQuad(const std::array<Vertex, 4>& corners) {
    const int first = vertexCount();
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
    // The quad is cut from its first to its third corner: after 8 vertices the triangles are 8 9
    // 10 and 8 10 11.
    m_triangles.insert(m_triangles.end(),
                       {first, first + 1, first + 2, first, first + 2, first + 3});
    markChanged();
}

void Mesh::addQuad(const Rect& area, const Rect& uv, Color color) {
    addQuad({Vertex{{area.xMin(), area.yMin(), 0.0F}, {uv.xMin(), uv.yMin()}, color},
             Vertex{{area.xMax(), area.yMin(), 0.0F}, {uv.xMax(), uv.yMin()}, color},
             Vertex{{area.xMax(), area.yMax(), 0.0F}, {uv.xMax(), uv.yMax()}, color},
             Vertex{{area.xMin(), area.yMax(), 0.0F}, {uv.xMin(), uv.yMax()}, color}});
}

void Mesh::append(const Mesh& other) {
    // Appending to itself would insert a vector's own range into it and grow the index list during
    // the loop.
    if (&other == this) {
        throw ArgumentError("A mesh cannot be appended to itself.");
    }
    const int first = vertexCount();
    m_vertices.insert(m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end());
    for (const int index : other.m_triangles) {
        // Indexes shift by the vertices already here: with 4 present, the other mesh's 2 becomes
        // 6.
        m_triangles.push_back(first + index);
    }
    markChanged();
}

} // namespace zel
