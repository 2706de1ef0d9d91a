/*
 * Collects one pass as a series of instanced calls over a single shared array of vectors. `begin`
 * empties everything; after that `add` either extends the last call or starts another, while
 * `addInstanced` starts one and fills it for many matrices at once. Instances are appended to the
 * last call alone, so the vectors of a call lie together, and `firstVector` and `stride` are
 * enough to find each instance.
 */
#include "zel/platform/graphics/drawing/draw_list.h"

#include "zel/base/errors.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/meshes/mesh.h"

#include <algorithm>

namespace zel {
namespace {

bool showsAnything(const DrawState& state) {
    return state.mesh != nullptr && state.material != nullptr && !state.mesh->isEmpty();
}

// The values of such a block all have slots in the instance data, so they may differ within one
// call. A value that the shader does not instance would apply to the whole call, so its block has
// to stay part of the state.
bool holdsOnlyInstancedValues(const PropertyBlock& block, const Shader& shader) {
    return block.holdsOnlyValues() &&
           std::ranges::all_of(block.values(), [&](const PropertyBlock::Value& value) {
               return std::ranges::find(shader.instanced, value.id) != shader.instanced.end();
           });
}

} // namespace

Vector4 DrawState::vector(PropertyId id, Vector4 fallback) const {
    const Vector4* value = properties != nullptr ? properties->findVector(id) : nullptr;
    if (value == nullptr) {
        value = deref(material).findVector(id);
    }
    if (value == nullptr) {
        value = Shader::globals().findVector(id);
    }
    return value != nullptr ? *value : fallback;
}

const Texture* DrawState::sampler(PropertyId id) const {
    if (texture != nullptr && id == PropertyId::mainTex()) {
        return texture;
    }
    const Texture* const own = properties != nullptr ? properties->getTexture(id).get() : nullptr;
    // Unlike `vector`, this does not go on to the shader's globals.
    return own != nullptr ? own : deref(material).getTexture(id).get();
}

Color DrawState::tint() const {
    static const PropertyId kTintColor("_TintColor");
    static const PropertyId kMainColor("_MainColor");
    // White is the neutral factor, so a colour that is set nowhere leaves the product as it is.
    const Vector4 white(1.0F);
    return PropertyBlock::toColor(vector(PropertyId::color(), white) * vector(kTintColor, white) *
                                  vector(kMainColor, white));
}

void DrawList::begin(const View& view) {
    m_view = view;
    m_calls.clear();
    m_instanceData.clear();
    m_maskShapes.clear();
}

void DrawList::add(const DrawState& state, const Matrix4& localToWorld, Color color) {
    if (!showsAnything(state)) {
        return;
    }
    DrawState shared = state;
    if (state.properties != nullptr &&
        holdsOnlyInstancedValues(*state.properties, state.material->shader())) {
        // States compare blocks by address. Without the pointer, neighbours whose blocks differ
        // only in instanced values can share a call.
        shared.properties = nullptr;
    }
    if (m_calls.empty() || m_calls.back().state != shared) {
        startCall(shared);
    }
    // Takes the original `state`, since `shared` may have lost the block that this instance's
    // values come from.
    appendInstance(state, localToWorld, color);
}

void DrawList::addInstanced(const DrawState& state, std::span<const Matrix4> localToWorld) {
    if (!showsAnything(state) || localToWorld.empty()) {
        return;
    }
    startCall(state);
    const DrawCall& call = m_calls.back();
    // The first instance is laid out in full and then serves as the pattern for the others. With a
    // stride of 6 and three matrices the call spans 18 vectors, and instance 2 starts 12 after
    // `firstVector`.
    appendInstance(state, localToWorld.front(), Color::white());
    m_calls.back().instanceCount = localToWorld.size();
    m_instanceData.resize(call.firstVector + call.stride * call.instanceCount);

    // Taken after the resize, which may move the data.
    const std::span<Vector4> data = std::span(m_instanceData).subspan(call.firstVector);
    for (std::size_t index = 1; index < call.instanceCount; ++index) {
        const std::span<Vector4> vectors = data.subspan(index * call.stride, call.stride);
        std::copy_n(data.begin(), call.stride, vectors.begin());
        for (int column = 0; column < 4; ++column) {
            vectors[column] = localToWorld[index][column];
        }
    }
    if (state.properties != nullptr) {
        spreadArrays(*state.properties);
    }
}

void DrawList::spreadArrays(const PropertyBlock& block) {
    const DrawCall& call = m_calls.back();
    // Slots follow the shader's list, in the order in which `appendInstance` pushed them, so
    // `slot` advances even past a property without an array. Where an array is shorter than the
    // call, the remaining instances keep the value copied from the first.
    std::size_t slot = call.firstVector + DrawCall::kFirstPropertySlot;
    for (const PropertyId id : call.state.material->shader().instanced) {
        const std::span<const Vector4> values = block.getVectorArray(id);
        for (std::size_t index = 0; index < std::min(values.size(), call.instanceCount); ++index) {
            m_instanceData[slot + index * call.stride] = values[index];
        }
        ++slot;
    }
}

std::size_t DrawList::addMaskShape(const MaskShape& shape) {
    m_maskShapes.push_back(shape);
    return m_maskShapes.size() - 1;
}

std::span<const Vector4> DrawList::instance(const DrawCall& call, std::size_t index) const {
    // Beyond the count lie the vectors of the next call or the end of the data.
    if (index >= call.instanceCount) {
        throwIndexOutOfRange(static_cast<long long>(index), call.instanceCount);
    }
    return instanceData().subspan(call.firstVector + index * call.stride, call.stride);
}

std::span<const MaskShape> DrawList::maskShapes(const Masking& masking) const {
    return std::span(m_maskShapes).subspan(masking.firstShape, masking.shapeCount);
}

void DrawList::startCall(const DrawState& state) {
    const std::size_t stride =
        DrawCall::kFirstPropertySlot + state.material->shader().instanced.size();
    m_calls.push_back({state, m_instanceData.size(), stride, 0});
}

void DrawList::appendInstance(const DrawState& state, const Matrix4& localToWorld, Color color) {
    m_instanceData.insert(m_instanceData.end(), {localToWorld[0], localToWorld[1], localToWorld[2],
                                                 localToWorld[3], PropertyBlock::toVector(color)});
    for (const PropertyId id : state.material->shader().instanced) {
        m_instanceData.push_back(state.vector(id));
    }
    ++m_calls.back().instanceCount;
}

} // namespace zel
