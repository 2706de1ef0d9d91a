#pragma once

#include "zel/base/enum.h"
#include "zel/base/rect.h"
#include "zel/platform/graphics/drawing/view.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/materials/property_id.h"

#include <span>
#include <vector>

namespace zel {

ZEL_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

/// Covers the pixels of its mesh at which the texture's alpha reaches the cut-off.
struct MaskShape {
    const Mesh* mesh = nullptr;
    const Texture* texture = nullptr; ///< Null covers the whole mesh.
    Matrix4 localToWorld{1.0F};
    float alphaCutoff = 0.0F;
};

/// Limits a draw to the inside or the outside of the union of consecutive shapes of the list.
struct Masking {
    MaskInteraction interaction = MaskInteraction::None;
    std::size_t firstShape = 0;
    std::size_t shapeCount = 0;

    friend bool operator==(const Masking&, const Masking&) = default;
};

/// What is drawn and how. All it points at must stay unchanged until the pass has been drawn.
struct DrawState {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    const Texture* texture = nullptr;          ///< Stands in for "_MainTex".
    const PropertyBlock* properties = nullptr; ///< Stand in for the material's.
    std::optional<Rect> clip;                  ///< In viewport coordinates.
    Masking masking;

    /// The value that the shader gets: the block's, the material's, the global one or `fallback`.
    [[nodiscard]] Vector4 vector(PropertyId id, Vector4 fallback = {}) const;
    /// Likewise; null stands for plain white.
    [[nodiscard]] const Texture* sampler(PropertyId id) const;
    /// The product of those of "_Color", "_TintColor" and "_MainColor" that have a value.
    [[nodiscard]] Color tint() const;

    friend bool operator==(const DrawState&, const DrawState&) = default;
};

/// One instanced draw. Each instance is `stride` vectors: the four columns of its local-to-world
/// matrix, its colour, then the shader's instanced properties.
struct DrawCall {
    static constexpr std::size_t kColorSlot = 4;
    static constexpr std::size_t kFirstPropertySlot = 5;

    DrawState state;
    std::size_t firstVector = 0; ///< In `DrawList::instanceData`.
    std::size_t stride = 0;
    std::size_t instanceCount = 0;
};

/// Everything that one pass draws, back to front. Refilling it allocates nothing once it is warm.
class DrawList {
public:
    /// Empties the list for a new pass.
    void begin(const View& view);

    /// Draws one mesh over what was added before; nothing without a material or triangles.
    /// It joins the last call when the two differ only in matrix, colour and instanced properties.
    void add(const DrawState& state, const Matrix4& localToWorld, Color color = Color::white());

    /// A call of its own, with one instance for each matrix. Instance i takes element i of those
    /// instanced properties that the state's block holds as arrays.
    void addInstanced(const DrawState& state, std::span<const Matrix4> localToWorld);

    /// Returns the shape's index, for a `Masking`.
    std::size_t addMaskShape(const MaskShape& shape);

    [[nodiscard]] const View& view() const { return m_view; }
    [[nodiscard]] std::span<const DrawCall> calls() const { return m_calls; }
    /// The instances of all calls, so that one upload serves the pass.
    [[nodiscard]] std::span<const Vector4> instanceData() const { return m_instanceData; }
    /// The vectors of one instance.
    [[nodiscard]] std::span<const Vector4> instance(const DrawCall& call, std::size_t index) const;
    [[nodiscard]] std::span<const MaskShape> maskShapes(const Masking& masking) const;

private:
    void startCall(const DrawState& state);
    void appendInstance(const DrawState& state, const Matrix4& localToWorld, Color color);
    /// Deals the elements of the block's arrays out to the instances of the last call.
    void spreadArrays(const PropertyBlock& block);

    View m_view;
    std::vector<DrawCall> m_calls;
    std::vector<Vector4> m_instanceData;
    std::vector<MaskShape> m_maskShapes;
};

} // namespace zel
