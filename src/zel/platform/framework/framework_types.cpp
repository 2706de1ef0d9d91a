#include "zel/platform/assets/type_registry.h"
#include "zel/platform/framework/base_component.h"
#include "zel/platform/framework/event_component.h"
#include "zel/platform/framework/passive_components.h"
#include "zel/platform/framework/pools/object_pool_component.h"
#include "zel/platform/framework/procedures/fsm_component.h"
#include "zel/platform/framework/procedures/procedure_component.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/framework/resources/scene_component.h"
#include "zel/platform/framework/setting_component.h"

namespace zel {

void registerFrameworkTypes(TypeRegistry& types) {
    types.addComponent<BaseComponent>();
    types.addComponent<DebuggerComponent>();
    types.addComponent<DownloadComponent>();
    types.addComponent<EntityComponent>();
    types.addComponent<EventComponent>();
    types.addComponent<FileSystemComponent>();
    types.addComponent<FsmComponent>();
    types.addComponent<ObjectPoolComponent>();
    types.addComponent<ProcedureComponent>();
    types.addComponent<ResourceComponent>();
    types.addComponent<SceneComponent>();
    types.addComponent<SettingComponent>();
}

} // namespace zel
