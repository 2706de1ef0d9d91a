/*
 * Feeds vertex and instance data to the shaders and issues the instanced draws. uploadInstances
 * puts a pass's vectors into one buffer; a DrawCall then points the instance attributes into it,
 * while a single mesh passes its matrix as constant attributes. Both ways end in drawInstances,
 * which refills the mesh's buffers if its revision has moved. Which attributes are on is state of
 * the context that m_usedVectors mirrors, so other code must not switch them.
 */
#include "zel/desktop/gl/gl_geometry.h"

#include "zel/base/numbers.h"
#include "zel/desktop/gl/gl_copy.h"
#include "zel/platform/graphics/meshes/mesh.h"

#include <cstddef>

namespace zel::desktop {
namespace {

constexpr GLuint kFirstInstanceAttribute = 3;

struct MeshCopy {
    [[nodiscard]] bool exists() const { return vertices.exists(); }

    GlObject vertices = GlObject::buffer();
    GlObject triangles = GlObject::buffer();
    std::uint64_t revision = 0;
};

template <class Item>
void fill(GLenum target, std::span<const Item> items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

void pointAttribute(GLuint attribute, GLint floats, std::size_t stride, std::size_t offset) {
    // The last argument is a byte offset into the buffer bound to GL_ARRAY_BUFFER at this moment.
    // Binding another buffer afterwards does not affect the attribute.
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void drawInstances(const Mesh& mesh, std::size_t count) {
    auto& held = copyOf<MeshCopy>(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, held.vertices.name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, held.triangles.name());
    if (held.revision != mesh.revision()) {
        // Revision 0 marks a copy that has not been filled yet. A mesh filled a second time is
        // taken for one that keeps changing, and the driver is told so.
        const GLenum usage = held.revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        fill(GL_ARRAY_BUFFER, mesh.vertices(), usage);
        fill(GL_ELEMENT_ARRAY_BUFFER, mesh.triangles(), usage);
        held.revision = mesh.revision();
    }
    pointAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    pointAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    pointAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    glDrawElementsInstanced(GL_TRIANGLES, countOf(mesh.triangles()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

} // namespace

GlGeometry::GlGeometry() {
    for (GLuint attribute = 0; attribute < kFirstInstanceAttribute; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
}

void GlGeometry::uploadInstances(std::span<const Vector4> instanceData) {
    glBindBuffer(GL_ARRAY_BUFFER, m_instances.name());
    fill(GL_ARRAY_BUFFER, instanceData, GL_STREAM_DRAW);
}

void GlGeometry::draw(const DrawCall& call) {
    useInstanceVectors(static_cast<GLuint>(call.stride));
    // ES 3.0 cannot start at a later instance, so the attributes start there instead.
    glBindBuffer(GL_ARRAY_BUFFER, m_instances.name());
    for (GLuint slot = 0; slot < call.stride; ++slot) {
        // With a stride of 6 and a first vector of 12, slot 1 starts at vector 13, byte 208, and
        // moves on by 96 bytes for each instance.
        pointAttribute(kFirstInstanceAttribute + slot, 4, call.stride * sizeof(Vector4),
                       (call.firstVector + slot) * sizeof(Vector4));
    }
    drawInstances(*call.state.mesh, call.instanceCount);
}

void GlGeometry::draw(const Mesh& mesh, const Matrix4& localToWorld) {
    // With its array off, an attribute takes the constant set by glVertexAttrib4f, so the instance
    // buffer of the pass is not read.
    useInstanceVectors(0);
    for (int column = 0; column < 4; ++column) {
        const Vector4& vector = localToWorld[column];
        glVertexAttrib4f(kFirstInstanceAttribute + column, vector.x, vector.y, vector.z, vector.w);
    }
    drawInstances(mesh, 1);
}

void GlGeometry::useInstanceVectors(GLuint count) {
    // Only the difference is switched: going from 6 vectors to 4 turns off attributes 8 and 7, and
    // going back turns on 7 and 8.
    for (; m_usedVectors < count; ++m_usedVectors) {
        glEnableVertexAttribArray(kFirstInstanceAttribute + m_usedVectors);
        glVertexAttribDivisor(kFirstInstanceAttribute + m_usedVectors, 1);
    }
    for (; m_usedVectors > count; --m_usedVectors) {
        glDisableVertexAttribArray(kFirstInstanceAttribute + m_usedVectors - 1);
    }
}

} // namespace zel::desktop
