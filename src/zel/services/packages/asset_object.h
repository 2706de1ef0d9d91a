#pragma once

#include "zel/platform/framework/pools/object_base.h"

namespace zel {

class Asset;
class AssetHandle;

/// An entry of the asset pool: a loaded asset under its cache key, with the handle that holds it.
class AssetObject final : public ObjectBase {
public:
    /// Throws `FrameworkException` without a handle.
    [[nodiscard]] static Ref<AssetObject> Create(std::string name, std::shared_ptr<Asset> target,
                                                 std::shared_ptr<AssetHandle> handle);

    void Clear() override;
    void Release(bool isShutdown) override;

private:
    std::shared_ptr<AssetHandle> m_AssetHandle;
};

} // namespace zel
