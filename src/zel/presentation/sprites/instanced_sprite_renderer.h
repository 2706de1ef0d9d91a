#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/materials/property_block.h"
#include "zel/platform/scene/component.h"
#include "zel/presentation/sprites/hit_flash_defaults.h"
#include "zel/presentation/sprites/sprite_cache.h"

#include <optional>

namespace zel {

class SavedFields;

/// Draws an actor's sprite as a quad out of the shared texture-array atlas, on a child object.
/// Actors share mesh, material and array, and differ only in a property block, so one instanced
/// draw shows them all.
///
/// If there is no atlas when the component is enabled, the `SpriteRenderer` of its object draws
/// instead, without the hit flash. That renderer also supplies the first sprite and colour.
class InstancedSpriteRenderer final : public Component {
public:
    void savedFields(SavedFields& fields);

    /// Forgets where the atlas has put each sprite.
    static void ClearSpriteCache();

    /// The last one that was set, even if the atlas had no room and the one before it still shows.
    [[nodiscard]] const std::shared_ptr<Sprite>& CurrentSprite() const { return m_currentSprite; }
    /// Null is ignored.
    void SetSprite(const std::shared_ptr<Sprite>& sprite);
    /// Places the sprites in the atlas ahead of their use.
    void WarmupSprites(std::span<const std::shared_ptr<Sprite>> sprites) const;

    [[nodiscard]] Color GetColor() const { return m_instanceColor; }
    void SetColor(Color color);
    /// Back to the colour of the plain renderer.
    void ResetColor();

    void SetHitEffect(Color color, float glow);
    /// From 0, no flash, to 1; other values are clamped.
    void SetHitBlend(float blend01);
    [[nodiscard]] float hitBlend() const { return m_hitEffectBlend; }

    /// What draws the quad; false while the plain renderer stands in.
    [[nodiscard]] const Ref<MeshRenderer>& meshRenderer() const { return m_meshRenderer; }

    std::shared_ptr<Mesh> quadMesh;
    std::shared_ptr<Material> materialOverride;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class AtlasListeners;

    void CreateInstanceNode();
    void EnableFallbackRenderer();
    void showOnPlainRenderer(const std::shared_ptr<Sprite>& sprite);
    void bindTextureArray(const std::shared_ptr<Texture2DArray>& array);
    void OnTextureArrayChanged(const std::shared_ptr<Texture2DArray>& array);

    /// What shows on enabling.
    [[nodiscard]] const std::shared_ptr<Sprite>& firstSprite() const;
    [[nodiscard]] Color plainColor() const;

    // These write a value to the block unless it is nearly there already, and mark the block.
    void write(PropertyId id, Vector4 value);
    void writePicture();
    void writeColor();
    void writeHitFlash();
    void rewriteAll();
    void ApplyDirtyIfNeeded();

    std::shared_ptr<Sprite> m_currentSprite;
    Ref<MeshRenderer> m_meshRenderer;
    PropertyBlock m_mpb; ///< Also the record of what has been written.
    bool m_useArrayPath = true;
    bool m_isDirty = false;

    CachedSpriteData m_picture; ///< What is on screen.
    Color m_instanceColor = Color::white();
    Color m_hitEffectColor = BattleConstants::DefaultHitColor;
    float m_hitEffectGlow = BattleConstants::DefaultHitEffectGlow;
    float m_hitEffectBlend = 0.0F;

    Ref<SpriteRenderer> m_sourceSpriteRenderer;
    std::optional<std::size_t> m_listenerSlot;
};

} // namespace zel
