/*
 * Shows an actor's sprite through one of two paths, which onEnable picks and which hold until the
 * next enabling: a child quad fed from the atlas, or the plain renderer that awake found. On the
 * atlas path a setter stores its value in a member, writes it to the property block if it differs
 * from what is there, and sends the block on only when something changed. The members outlive the
 * block, so the block can be rebuilt from them. When the atlas replaces its array, one shared
 * listener has each enabled renderer bind the new one and send its values again.
 */
#include "zel/presentation/sprites/instanced_sprite_renderer.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/renderers/mesh_filter.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/graphics/textures/texture_2d_array.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/atlas/texture_2d_array_atlas_manager.h"

#include <tuple>

namespace zel {

using Atlas = Texture2DArrayAtlasManager;

/// The enabled renderers that draw from the atlas. They listen to it as one, because leaving an
/// event takes time in proportion to its handlers, and actors leave by the thousand.
class AtlasListeners {
public:
    // The handler holds this object's address, so shutdown has to remove the very same pair.
    AtlasListeners() { Atlas::TextureArrayChanged().add({this, &AtlasListeners::notify}); }

    void shutdown() { Atlas::TextureArrayChanged().remove({this, &AtlasListeners::notify}); }

    void add(InstancedSpriteRenderer& renderer) {
        renderer.m_listenerSlot = m_renderers.size();
        m_renderers.push_back(&renderer);
    }

    // Takes constant time: the last entry moves into the freed slot. With A, B, C in slots 0 to 2,
    // removing A puts C in slot 0 and drops slot 2. The renderer must be in the list. It may
    // itself be the last entry, so its own slot is reset only at the end.
    void remove(InstancedSpriteRenderer& renderer) {
        InstancedSpriteRenderer* const last = m_renderers.back();
        last->m_listenerSlot = renderer.m_listenerSlot;
        m_renderers[*renderer.m_listenerSlot] = last;
        m_renderers.pop_back();
        renderer.m_listenerSlot.reset();
    }

private:
    // Handlers must not enable or disable a renderer, as that would change the vector during the
    // loop.
    void notify(const std::shared_ptr<Texture2DArray>& array, int /*layerCount*/) {
        for (InstancedSpriteRenderer* const renderer : m_renderers) {
            renderer->OnTextureArrayChanged(array);
        }
    }

    std::vector<InstancedSpriteRenderer*> m_renderers;
};

namespace {

// The array is set on the shared material; the other values differ by actor and go into the block.
const PropertyId kPivotId("_Pivot");
const PropertyId kNewUvId("_NewUV");
const PropertyId kTextureIndexId("_TextureIndex");
const PropertyId kTexturesId("_Textures");
const PropertyId kInstanceColorId("_InstanceColor");
const PropertyId kHitEffectColorId("_HitEffectColor");
const PropertyId kHitEffectGlowId("_HitEffectGlow");
const PropertyId kHitEffectBlendId("_HitEffectBlend");

constexpr float kTolerance = 0.000001F;

EngineLocal<AtlasListeners> atlasListeners;

// Compares each component by absolute difference. A NaN is near nothing, so it is written every
// time.
bool NearlyEqual(Vector4 a, Vector4 b) {
    const Vector4 gap = a - b;
    return math::abs(gap.x) <= kTolerance && math::abs(gap.y) <= kTolerance &&
           math::abs(gap.z) <= kTolerance && math::abs(gap.w) <= kTolerance;
}

Vector4 inX(float number) {
    return {number, 0.0F, 0.0F, 0.0F};
}

} // namespace

void InstancedSpriteRenderer::savedFields(SavedFields& fields) {
    fields("quadMesh", quadMesh);
    fields("materialOverride", materialOverride);
}

void InstancedSpriteRenderer::ClearSpriteCache() {
    SpriteCache::clear();
}

void InstancedSpriteRenderer::awake() {
    m_sourceSpriteRenderer = sceneObject().getComponent<SpriteRenderer>();
}

// The order matters: the quad must exist before the array is bound, and the colour must be known
// before everything is written. On the atlas path a colour set earlier gives way to the plain
// renderer's, while the hit flash keeps its values. SetSprite comes last and replaces the old
// picture that rewriteAll sent.
void InstancedSpriteRenderer::onEnable() {
    m_useArrayPath = Atlas::IsSupported() && Atlas::IsInitialized();
    if (!m_useArrayPath) {
        EnableFallbackRenderer();
        return;
    }
    atlasListeners->add(*this);
    CreateInstanceNode();
    bindTextureArray(Atlas::TextureArray());
    m_instanceColor = plainColor();
    rewriteAll();
    SetSprite(firstSprite());
}

void InstancedSpriteRenderer::onDisable() {
    // There is no slot if the plain renderer was in use.
    if (m_listenerSlot) {
        atlasListeners->remove(*this);
    }
    if (m_meshRenderer) {
        m_meshRenderer->clearPropertyBlock();
    }
    // The block is the record of what was sent, so it is emptied along with the renderer's.
    // Otherwise a setter called while disabled could take its value as already sent.
    m_mpb.clear();
}

void InstancedSpriteRenderer::SetSprite(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) {
        return;
    }
    m_currentSprite = sprite;
    if (!m_useArrayPath) {
        showOnPlainRenderer(sprite);
        return;
    }
    const CachedSpriteData* const data = m_meshRenderer ? SpriteCache::dataOf(*sprite) : nullptr;
    if (data != nullptr) {
        // Copied, because the cache's pointer lasts only until its next call. If there is no data,
        // the old picture stays.
        m_picture = *data;
        writePicture();
        ApplyDirtyIfNeeded();
    }
}

void InstancedSpriteRenderer::WarmupSprites(
    std::span<const std::shared_ptr<Sprite>> sprites) const {
    for (const std::shared_ptr<Sprite>& sprite : sprites) {
        if (m_useArrayPath && sprite) {
            // Only the placing matters here; a sprite that does not fit is passed over silently.
            std::ignore = SpriteCache::dataOf(*sprite);
        }
    }
}

void InstancedSpriteRenderer::SetColor(Color color) {
    m_instanceColor = color;
    if (m_useArrayPath) {
        writeColor();
        ApplyDirtyIfNeeded();
    } else if (m_sourceSpriteRenderer) {
        m_sourceSpriteRenderer->color = color;
    }
}

void InstancedSpriteRenderer::ResetColor() {
    SetColor(plainColor());
}

// On the plain path the values are only kept: with no mesh renderer nothing is sent, but a later
// enabling with an atlas will send them.
void InstancedSpriteRenderer::SetHitEffect(Color color, float glow) {
    m_hitEffectColor = color;
    m_hitEffectGlow = glow;
    writeHitFlash();
    ApplyDirtyIfNeeded();
}

void InstancedSpriteRenderer::SetHitBlend(float blend01) {
    m_hitEffectBlend = math::clamp01(blend01);
    writeHitFlash();
    ApplyDirtyIfNeeded();
}

// Builds the child once and reuses it on later enablings, so a change to the mesh, material or
// layer after that is not picked up here. The plain renderer is switched off, or both would draw.
void InstancedSpriteRenderer::CreateInstanceNode() {
    if (m_meshRenderer) {
        return;
    }
    if (m_sourceSpriteRenderer) {
        m_sourceSpriteRenderer->enabled(false);
    }
    const Ref<SceneObject> node = SceneObject::create(name() + "_inst", transform());
    node->layer(sceneObject().layer());
    node->addComponent<MeshFilter>()->sharedMesh = quadMesh;
    m_meshRenderer = node->addComponent<MeshRenderer>();
    m_meshRenderer->sharedMaterial(materialOverride);
}

void InstancedSpriteRenderer::EnableFallbackRenderer() {
    if (m_meshRenderer) {
        m_meshRenderer->sceneObject().destroy();
    }
    // The other methods test this handle to see whether there is a quad, and a later enabling with
    // an atlas builds a new one.
    m_meshRenderer = nullptr;
    showOnPlainRenderer(firstSprite());
}

void InstancedSpriteRenderer::showOnPlainRenderer(const std::shared_ptr<Sprite>& sprite) {
    if (m_sourceSpriteRenderer) {
        m_sourceSpriteRenderer->sprite = sprite;
        m_sourceSpriteRenderer->color = m_instanceColor;
        m_sourceSpriteRenderer->enabled(true);
    }
}

// Needs the mesh renderer. The material is shared, so this binds the array for every renderer that
// uses it.
void InstancedSpriteRenderer::bindTextureArray(const std::shared_ptr<Texture2DArray>& array) {
    if (const std::shared_ptr<Material>& material = m_meshRenderer->sharedMaterial()) {
        material->setTexture(kTexturesId, array);
    }
}

void InstancedSpriteRenderer::OnTextureArrayChanged(const std::shared_ptr<Texture2DArray>& array) {
    if (m_meshRenderer && array) {
        bindTextureArray(array);
        // Sends the stored picture without asking the cache again, so it relies on sprites keeping
        // their layer and rectangle in the new array.
        rewriteAll();
    }
}

// The plain renderer's own sprite wins over the last one set, so enabling again on the atlas path
// goes back to it. The reference may be to the very member that the caller then assigns.
const std::shared_ptr<Sprite>& InstancedSpriteRenderer::firstSprite() const {
    const SpriteRenderer* const plain = m_sourceSpriteRenderer.get();
    return plain != nullptr && plain->sprite ? plain->sprite : m_currentSprite;
}

Color InstancedSpriteRenderer::plainColor() const {
    return m_sourceSpriteRenderer ? m_sourceSpriteRenderer->color : Color::white();
}

// Compares with the value last written, not the last one asked for, so small changes add up until
// they pass the tolerance and are written.
void InstancedSpriteRenderer::write(PropertyId id, Vector4 value) {
    const Vector4* const written = m_mpb.findVector(id);
    if (written == nullptr || !NearlyEqual(*written, value)) {
        m_mpb.setVector(id, value);
        m_isDirty = true;
    }
}

void InstancedSpriteRenderer::writePicture() {
    write(kPivotId, m_picture.PivotMeters);
    write(kNewUvId, m_picture.NewUv);
    write(kTextureIndexId, inX(toFloat(m_picture.Layer)));
}

void InstancedSpriteRenderer::writeColor() {
    write(kInstanceColorId, PropertyBlock::toVector(m_instanceColor));
}

void InstancedSpriteRenderer::writeHitFlash() {
    write(kHitEffectColorId, PropertyBlock::toVector(m_hitEffectColor));
    write(kHitEffectGlowId, inX(m_hitEffectGlow));
    write(kHitEffectBlendId, inX(m_hitEffectBlend));
}

void InstancedSpriteRenderer::rewriteAll() {
    // With the record empty, each write counts as new and marks the block, so it is sent even if
    // no value has changed.
    m_mpb.clear();
    writePicture();
    writeColor();
    writeHitFlash();
    ApplyDirtyIfNeeded();
}

// Without a mesh renderer the mark stays, and the block goes out once there is one.
void InstancedSpriteRenderer::ApplyDirtyIfNeeded() {
    if (m_isDirty && m_meshRenderer) {
        m_meshRenderer->setPropertyBlock(m_mpb);
        m_isDirty = false;
    }
}

} // namespace zel
