#include "zel/platform/framework/framework_component.h"

#include "zel/base/type_key.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/framework/framework_log.h"

namespace zel {
namespace {

EngineLocal<std::vector<Ref<FrameworkComponent>>> registered;

} // namespace

void FrameworkComponent::awake() {
    std::erase_if(*registered, [](const Ref<FrameworkComponent>& other) { return !other; });
    for (const Ref<FrameworkComponent>& handle : *registered) {
        if (const FrameworkComponent& other = *handle; typeid(other) == typeid(*this)) {
            FrameworkLog::error("There is a {0} already.", typeName(typeid(*this)));
            enabled(false);
            return;
        }
    }
    registered->emplace_back(this);
}

std::span<const Ref<FrameworkComponent>> FrameworkRegistry::all() {
    return *registered;
}

} // namespace zel
