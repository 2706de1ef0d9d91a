/*
 * Ties the shared atlas to the life of a component. Waking reads the colour space and the sample
 * sprite's texture format, then builds the atlas from these and the saved fields; destruction
 * disposes of it.
 */
#include "zel/presentation/atlas/texture_2d_array_atlas_initializer.h"

#include "zel/platform/graphics/drawing/graphics.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/atlas/texture_2d_array_atlas_manager.h"

namespace zel {

void Texture2DArrayAtlasInitializer::savedFields(SavedFields& fields) {
    fields("enemySampleSprite", enemySampleSprite);
    fields("atlasWidth", atlasWidth);
    fields("atlasHeight", atlasHeight);
    fields("maxAtlasLayers", maxAtlasLayers);
    fields("hardLimitAtlasLayers", hardLimitAtlasLayers);
}

void Texture2DArrayAtlasInitializer::InitializeAtlas() const {
    // Disposal has to come first, since `InitializeIfNeeded` keeps an existing array. With no
    // array left, the new limit is also taken as given, even below the old layer count.
    Texture2DArrayAtlasManager::DisposeAtlas();
    Texture2DArrayAtlasManager::SetLayerHardLimit(hardLimitAtlasLayers);
    Texture2DArrayAtlasManager::InitializeIfNeeded(atlasWidth, atlasHeight, maxAtlasLayers,
                                                   m_isLinear, m_textureFormat);
}

void Texture2DArrayAtlasInitializer::awake() {
    m_isLinear = Graphics::capabilities().isLinearColorSpace;
    m_textureFormat = deref(enemySampleSprite).texture()->format();
    InitializeAtlas();
}

void Texture2DArrayAtlasInitializer::onDestroy() {
    Texture2DArrayAtlasManager::DisposeAtlas();
}

} // namespace zel
