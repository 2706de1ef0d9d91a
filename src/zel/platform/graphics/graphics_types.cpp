/*
 * Tells a type registry which graphics types there are. Assets are entered with the decoder that
 * makes them and the file endings it takes; components are entered by type alone. A new asset
 * format or component of this part needs its line here.
 */
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/graphics/cameras/camera_shake.h"
#include "zel/platform/graphics/drawing/sorting_group.h"
#include "zel/platform/graphics/graphics_assets.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/particles/particle_system.h"
#include "zel/platform/graphics/particles/particle_system_renderer.h"
#include "zel/platform/graphics/renderers/mesh_filter.h"
#include "zel/platform/graphics/renderers/mesh_renderer.h"
#include "zel/platform/graphics/renderers/sprite_mask.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/graphics/renderers/trail_renderer.h"
#include "zel/platform/graphics/shapes/collider_2d.h"
#include "zel/platform/graphics/textures/sprite_sheet.h"
#include "zel/platform/graphics/textures/texture_2d.h"

namespace zel {

void registerGraphicsTypes(TypeRegistry& types) {
    types.addDecoder<Texture2D, &decodeTexture>({".png", ".jpg", ".jpeg"});
    // Textures and sprites share their endings, so the ending alone does not settle the decoder:
    // the wanted type does. `decodeSprite` relies on this when it loads its own path again as a
    // texture.
    types.addDecoder<Sprite, &decodeSprite>({".png", ".jpg", ".jpeg"});
    types.addDecoder<SpriteSheet, &decodeSpriteSheet>({".sheet"});
    types.addDecoder<Material, &decodeMaterial>({".mat"});
    types.addDecoder<Mesh, &decodeMesh>({".mesh"});

    // The components stand in alphabetical order, colliders included.
    types.addComponent<BoxCollider2D>();
    types.addComponent<Camera>();
    types.addComponent<CameraShake>();
    types.addComponent<CircleCollider2D>();
    types.addComponent<MeshFilter>();
    types.addComponent<MeshRenderer>();
    types.addComponent<ParticleSystem>();
    types.addComponent<ParticleSystemRenderer>();
    types.addComponent<SortingGroup>();
    types.addComponent<SpriteMask>();
    types.addComponent<SpriteRenderer>();
    types.addComponent<TrailRenderer>();
}

} // namespace zel
