#pragma once

#include "zel/platform/animation/animation_target.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/ui/fwd.h"

namespace zel {

class SavedFields;

/// What the canvas draws for one graphic, in the graphic's local space.
struct CanvasRenderer {
    void setMesh(const Mesh& source);

    Mesh mesh;
    std::shared_ptr<Material> material;
    std::shared_ptr<Texture> texture; ///< Null leaves it to the material.
};

/// Something that fills its object's rectangle on a canvas, and may catch the pointer there.
/// An object has at most one. Its mesh is built when it is drawn, and again only after a change.
///
/// A subclass that overrides `onEnable` calls this class's too.
class Graphic : public Component, public AnimationTarget {
public:
    [[nodiscard]] RectTransform& rectTransform() const;

    /// The nearest enabled canvas on or above its object, or null.
    [[nodiscard]] Ref<Canvas> canvas() const;

    [[nodiscard]] Color color() const { return m_color; }
    void color(Color color) { change(m_color, color); }

    [[nodiscard]] virtual bool raycastTarget() const { return m_raycastTarget; }
    void raycastTarget(bool catchesPointer) { m_raycastTarget = catchesPointer; }

    /// Null stands for the toolkit's default material.
    [[nodiscard]] virtual std::shared_ptr<Material> material() const { return m_material; }
    virtual void material(std::shared_ptr<Material> material);

    /// Null leaves it to the material.
    [[nodiscard]] virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

    /// As of the last `rebuild`.
    [[nodiscard]] CanvasRenderer& canvasRenderer() { return m_renderer; }

    /// Brings the canvas renderer up to date for being drawn on that root canvas.
    void rebuild(const Canvas& root);

    void setVerticesDirty() { m_areVerticesDirty = true; }
    void setMaterialDirty() { m_isMaterialDirty = true; }
    void setAllDirty();

    void savedFields(SavedFields& fields);

    /// "color" and "alpha".
    [[nodiscard]] Action<Vector4> animatedProperty(std::string_view name) override;

protected:
    void onEnable() override;

    /// Fills the empty mesh; by default with the plain rectangle.
    virtual void fillMesh(Mesh& mesh, const Rect& area, const Canvas& root);

    /// Refills the canvas renderer's mesh and texture, the object's mesh effects included.
    virtual void updateGeometry(const Rect& area, const Canvas& root);

    /// The material to draw with, given the graphic's own or the default one.
    [[nodiscard]] virtual std::shared_ptr<Material>
    modifiedMaterial(std::shared_ptr<Material> base);

    void updateMaterialIfDirty();

    /// Sets a member that the mesh depends on.
    template <class Value>
    void change(Value& member, Value value) {
        if (member != value) {
            member = std::move(value);
            setVerticesDirty();
        }
    }

private:
    Color m_color = Color::white();
    std::shared_ptr<Material> m_material;
    bool m_raycastTarget = true;

    CanvasRenderer m_renderer;
    bool m_areVerticesDirty = true;
    bool m_isMaterialDirty = true;
    Rect m_builtArea;
    float m_builtScaleFactor = 0.0F;
    mutable Ref<RectTransform> m_rectangle;
};

} // namespace zel
