#pragma once

#include "zel/platform/framework/framework_component.h"
#include "zel/platform/framework/pools/object_pool.h"

namespace zel {

/// Owns the framework's object pools, keeps their time, and shuts them down when it is destroyed.
class ObjectPoolComponent final : public FrameworkComponent {
public:
    /// Throws `FrameworkException` when the name is taken.
    Ref<ObjectPool> createMultiSpawnPool(std::string_view name);

    void releaseAllUnused();

private:
    void update() override;
    void onDestroy() override;

    OrderedMap<std::string, std::unique_ptr<ObjectPool>> m_pools;
};

} // namespace zel
