#include "zel/platform/assets/type_registry.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/drawing/sorting_group.h"
#include "zel/platform/graphics/graphics_assets.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/renderers/mesh_filter.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/renderers/sprite_mask.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/graphics/textures/sprite_sheet.h"
#include "zel/platform/graphics/textures/texture_2d.h"

namespace zel {

void registerGraphicsTypes(TypeRegistry& types) {
    types.addDecoder<Texture2D, &decodeTexture>({".png", ".jpg", ".jpeg"});
    types.addDecoder<Sprite, &decodeSprite>({".png", ".jpg", ".jpeg"});
    types.addDecoder<SpriteSheet, &decodeSpriteSheet>({".sheet"});
    types.addDecoder<Material, &decodeMaterial>({".mat"});
    types.addDecoder<Mesh, &decodeMesh>({".mesh"});

    types.addComponent<Camera>();
    types.addComponent<MeshFilter>();
    types.addComponent<MeshRenderer>();
    types.addComponent<SortingGroup>();
    types.addComponent<SpriteMask>();
    types.addComponent<SpriteRenderer>();
}

} // namespace zel
