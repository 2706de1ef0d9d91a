#pragma once

#include "zel/base/enum.h"
#include "zel/platform/graphics/materials/property_id.h"
#include "zel/platform/ui/graphics/graphic.h"

namespace zel {

/// Draws the particle system on its object as a graphic, so that a canvas orders, masks and clips
/// it. The system's own renderer is switched off, and its particles are baked once in every frame.
///
/// Trails are drawn by a second one on a child object. Nested ones form a tree, whose root gives
/// the scale for all.
class UIParticleSingle final : public Graphic {
public:
    /// A value that clips animate on the particle renderer, and that the canvas's material follows.
    struct AnimatableProperty {
        ZEL_NESTED_ENUM(ShaderPropertyType, Color, Vector, Float, Range, Texture);

        void savedFields(SavedFields& fields);

        std::string m_Name;
        ShaderPropertyType m_Type = ShaderPropertyType::Vector;
        PropertyId id; ///< That of the name.
    };

    /// Updates every enabled one, in order of enabling. It runs before the canvases are drawn.
    static void UpdateMeshes();

    /// Bakes this one's particles. An exception is logged and ends the update.
    void UpdateMesh();

    /// Makes, enables or disables the child that draws the trails.
    void CheckTrail();
    void UpdateAnimatableMaterialProperties();

    /// Links it into a tree; a false handle makes it a root.
    void SetParent(Ref<UIParticleSingle> parent);
    [[nodiscard]] bool isRoot() const { return !m_parent; }

    /// The system that was saved with it, or else the one on its object.
    [[nodiscard]] Ref<ParticleSystem> cachedParticleSystem() const;

    /// Reads the root's; writes its own.
    [[nodiscard]] float scale() const;
    void scale(float scale) { m_scale = scale; }

    [[nodiscard]] bool ignoreParent() const { return m_ignoreParent; }
    void ignoreParent(bool isIgnored);

    /// It never catches the pointer.
    [[nodiscard]] bool raycastTarget() const override { return false; }
    using Graphic::raycastTarget;

    /// The particle renderer's: its trail material for a trail child, else its shared one.
    [[nodiscard]] std::shared_ptr<Material> material() const override;
    void material(std::shared_ptr<Material> material) override;
    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const override;

    void savedFields(SavedFields& fields);

private:
    void onEnable() override;
    void onDisable() override;
    void onAncestryChanged(bool /*worldPositionStayed*/) override { findParent(); }

    /// The mesh comes from `UpdateMesh` alone.
    void updateGeometry(const Rect& /*area*/, const Canvas& /*root*/) override {}
    [[nodiscard]] std::shared_ptr<Material>
    modifiedMaterial(std::shared_ptr<Material> base) override;

    void joinUpdates();
    void leaveUpdates();
    void findParent();
    void createTrail();

    void updateOn(Canvas& canvas);
    void followInWorldSpace(Vector3 canvasScale);
    void bake(const Camera& camera, Vector3 vertexScale);

    mutable Ref<ParticleSystem> m_particleSystem;
    Ref<UIParticleSingle> m_trailParticle;
    bool m_isTrail = false;
    float m_scale = 1.0F;
    bool m_ignoreParent = false;
    std::vector<AnimatableProperty> m_animatableProperties;

    std::unique_ptr<Mesh> m_mesh; ///< Only while it is enabled.
    Ref<ParticleSystemRenderer> m_particleRenderer;
    Ref<UIParticleSingle> m_parent;
    std::vector<Ref<UIParticleSingle>> m_children;
    Vector3 m_oldPos{};
};

} // namespace zel
