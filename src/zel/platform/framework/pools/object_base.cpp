#include "zel/platform/framework/pools/object_base.h"

#include "zel/base/format.h"
#include "zel/platform/framework/framework_exception.h"

namespace zel {

void ObjectBase::initialize(std::string name, std::shared_ptr<void> target) {
    if (!target) {
        throw FrameworkException(formatText("The pooled object '{0}' has no target.", name));
    }
    m_name = std::move(name);
    m_target = std::move(target);
}

void ObjectBase::Clear() {
    m_name.clear();
    m_target = nullptr;
    m_isLocked = false;
    m_priority = 0;
    m_lastUseTime = 0.0F;
    m_spawnCount = 0;
}

} // namespace zel
