/*
 * Prepares the resource manager held by the base component and gives the other components their
 * way to it. The start passes on the host's paths, initialises the manager and then, outside
 * editor resource mode, hands over the saved mode, the object pools and the settings.
 */
#include "zel/platform/framework/resources/resource_component.h"

#include "zel/platform/engine/host.h"
#include "zel/platform/framework/base_component.h"
#include "zel/platform/framework/framework_exception.h"
#include "zel/platform/framework/pools/object_pool_component.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void ResourceComponent::savedFields(SavedFields& fields) {
    fields("resourceMode", m_mode);
    fields("assetPool", m_settings.assets);
    fields("resourcePool", m_settings.resources);
    fields("updatePrefixUri", m_settings.updatePrefixUri);
    fields("generateReadWriteVersionListLength", m_settings.generateReadWriteVersionListLength);
    fields("updateRetryCount", m_settings.updateRetryCount);
}

// Looks the manager up afresh on each call and keeps no copy, so a change of the slot takes effect
// at once.
IResourceManager& ResourceComponent::manager() {
    const Ref<BaseComponent> base = FrameworkRegistry::get<BaseComponent>();
    if (!base || !base->customResourceManager()) {
        throw FrameworkException("The base component has no resource manager.");
    }
    return *base->customResourceManager();
}

void ResourceComponent::ForceUnloadUnusedAssets() {
    // Without a pool component there is nothing to release, and the call does nothing.
    if (const auto pools = FrameworkRegistry::get<ObjectPoolComponent>()) {
        pools->releaseAllUnused();
    }
}

void ResourceComponent::start() {
    IResourceManager& resources = manager();
    resources.SetReadOnlyPath(Host::current().builtInDataPath);
    resources.SetReadWritePath(Host::current().persistentDataPath);
    resources.Initialize();
    // `manager()` has already thrown if there is no base component, so this needs no check. In
    // editor resource mode the manager gets its paths and is initialised, but the saved mode,
    // pools and settings are not applied.
    if (FrameworkRegistry::get<BaseComponent>()->editorResourceMode()) {
        return;
    }
    resources.SetResourceMode(m_mode);
    resources.SetObjectPoolManager(FrameworkRegistry::get<ObjectPoolComponent>().get());
    resources.applySettings(m_settings);
}

} // namespace zel
