/*
 * Tells a type registry about one asset decoder and a series of components from the sprite,
 * camera, digit, atlas and visual headers. Each type is named in its own call, so a new component
 * needs both its header and a line here.
 */
#include "zel/platform/assets/type_registry.h"
#include "zel/presentation/atlas/texture_2d_array_atlas_initializer.h"
#include "zel/presentation/cameras/adaptive_orthographic_camera.h"
#include "zel/presentation/cameras/bg_scaler.h"
#include "zel/presentation/cameras/canvas_camera_fov.h"
#include "zel/presentation/digits/floating_digits_rt_bridge.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"
#include "zel/presentation/sprites/actor_sprite_animation_controller.h"
#include "zel/presentation/sprites/instanced_sprit_animator.h"
#include "zel/presentation/sprites/instanced_sprite_renderer.h"
#include "zel/presentation/sprites/sprite_animation_set.h"
#include "zel/presentation/visuals/alpha_group.h"
#include "zel/presentation/visuals/auto_destroy.h"
#include "zel/presentation/visuals/common_effect.h"
#include "zel/presentation/visuals/gravity_animation.h"
#include "zel/presentation/visuals/scene_object_shake.h"
#include "zel/presentation/visuals/shield_rotate.h"
#include "zel/presentation/visuals/sprite_fill_amount.h"
#include "zel/presentation/visuals/ui_animation.h"
#include "zel/presentation/visuals/uv_animation.h"

namespace zel {

void registerPictureTypes(TypeRegistry& types) {
    // The clip set is registered as a decoded asset and not as a component: controllers share it
    // through a pointer and do not look it up on their object. The decode function is a template
    // argument, so it is bound at compile time, and the braces hold the file extensions it serves.
    types.addDecoder<SpriteAnimationSet, &SpriteAnimationSet::decode>({".animset"});

    // The components are in alphabetical order, which makes a missing or doubled one easy to spot.
    types.addComponent<ActorSpriteAnimationController>();
    types.addComponent<AdaptiveOrthographicCamera>();
    types.addComponent<AlphaGroup>();
    types.addComponent<AutoDestroy>();
    types.addComponent<BgScaler>();
    types.addComponent<CanvasCameraFOV>();
    types.addComponent<CommonEffect>();
    types.addComponent<FloatingDigitsRtBridge>();
    types.addComponent<GpuFloatingDigitsAnim>();
    types.addComponent<GravityAnimation>();
    types.addComponent<InstancedSpritAnimator>();
    types.addComponent<InstancedSpriteRenderer>();
    types.addComponent<SceneObjectShake>();
    types.addComponent<ShieldRotate>();
    types.addComponent<SpriteFillAmount>();
    types.addComponent<Texture2DArrayAtlasInitializer>();
    types.addComponent<UIAnimation>();
    types.addComponent<UVAnimation>();
}

} // namespace zel
