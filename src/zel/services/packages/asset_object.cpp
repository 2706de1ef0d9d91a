#include "zel/services/packages/asset_object.h"

#include "zel/platform/framework/framework_exception.h"
#include "zel/platform/packages/asset_handle.h"

namespace zel {

Ref<AssetObject> AssetObject::Create(std::string name, std::shared_ptr<Asset> target,
                                     std::shared_ptr<AssetHandle> handle) {
    if (!handle) {
        throw FrameworkException("Resource is invalid.");
    }
    const Ref<AssetObject> object = ReferencePool::acquire<AssetObject>();
    object->initialize(std::move(name), std::move(target));
    object->m_AssetHandle = std::move(handle);
    return object;
}

void AssetObject::Clear() {
    ObjectBase::Clear();
    m_AssetHandle.reset();
}

void AssetObject::Release(bool isShutdown) {
    if (isShutdown) {
        return;
    }
    if (m_AssetHandle && m_AssetHandle->isValid()) {
        m_AssetHandle->release();
    }
    m_AssetHandle.reset();
}

} // namespace zel
