#include "zel/platform/framework/pools/object_pool_component.h"

#include "zel/base/format.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/framework/framework_exception.h"

#include <algorithm>

namespace zel {

Ref<ObjectPool> ObjectPoolComponent::createMultiSpawnPool(std::string_view name) {
    if (m_pools.contains(name)) {
        throw FrameworkException(formatText("There is a pool '{0}' already.", name));
    }
    return m_pools.set(name, std::make_unique<ObjectPool>(std::string(name))).get();
}

void ObjectPoolComponent::releaseAllUnused() {
    std::vector<ObjectPool*> pools;
    for (const auto& entry : m_pools) {
        pools.push_back(entry.second.get());
    }
    std::ranges::stable_sort(pools, {}, [](ObjectPool* each) { return each->settings().priority; });
    for (ObjectPool* const each : pools) {
        each->releaseAllUnused();
    }
}

void ObjectPoolComponent::update() {
    for (const auto& entry : m_pools) {
        entry.second->update(Time::unscaledDeltaTime());
    }
}

void ObjectPoolComponent::onDestroy() {
    for (const auto& entry : m_pools) {
        entry.second->shutDown();
    }
}

} // namespace zel
