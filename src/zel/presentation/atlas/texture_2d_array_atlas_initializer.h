#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/platform/graphics/textures/texture.h"
#include "zel/platform/scene/component.h"

namespace zel {

class SavedFields;

/// Gives its scene an empty atlas for as long as the component lives. It must wake before the
/// actors are enabled, or they fall back to their plain renderers.
class Texture2DArrayAtlasInitializer final : public Component {
public:
    void savedFields(SavedFields& fields);

    /// Replaces the present atlas.
    void InitializeAtlas() const;

    std::shared_ptr<Sprite> enemySampleSprite; ///< Required: the atlas takes its texture's format.
    int atlasWidth = 2048;
    int atlasHeight = 2048;
    int maxAtlasLayers = 6; ///< The layers that the atlas starts with.
    int hardLimitAtlasLayers = 12;

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool m_isLinear = false;
    TextureFormat m_textureFormat = TextureFormat::RGBA32;
};

} // namespace zel
