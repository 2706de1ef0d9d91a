#include "zel/platform/assets/type_registry.h"
#include "zel/presentation/groups/ui_group_dark.h"
#include "zel/presentation/groups/ui_group_grey.h"
#include "zel/presentation/images/ui_web_image.h"
#include "zel/presentation/listeners/anim_event_listener.h"
#include "zel/presentation/listeners/input_field_cursor_fix.h"
#include "zel/presentation/listeners/parent_size_listener.h"
#include "zel/presentation/listeners/particle_event_listener.h"
#include "zel/presentation/listeners/touch_event_listener.h"
#include "zel/presentation/overlays/fps_monitor.h"
#include "zel/presentation/overlays/test_animation_orchestrator.h"
#include "zel/presentation/pager/list_page_event.h"
#include "zel/presentation/pager/page_list_event.h"
#include "zel/presentation/pager/page_view.h"
#include "zel/presentation/ui_particles/ui_particle_overlay_camera.h"
#include "zel/presentation/ui_particles/ui_particle_single.h"

namespace zel {

void registerWidgetTypes(TypeRegistry& types) {
    types.addComponent<PageView>();
    types.addComponent<PageListEvent>();
    types.addComponent<ListPageEvent>();

    types.addComponent<TouchEventListener>();
    types.addComponent<AnimEventListener>();
    types.addComponent<ParticleEventListener>();
    types.addComponent<InputFieldCursorFix>();
    types.addComponent<ParentSizeListener>();

    types.addComponent<UIGroupDark>();
    types.addComponent<UIGroupGrey>();
    types.addComponent<UiWebImage>();
    types.addComponent<UIParticleSingle>();
    types.addComponent<UIParticleOverlayCamera>();

    types.addComponent<FPSMonitor>();
    types.addComponent<TestAnimationOrchestrator>();
}

} // namespace zel
