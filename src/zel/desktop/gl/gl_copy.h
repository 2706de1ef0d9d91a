#pragma once

#include "zel/platform/graphics/backend_resource.h"

namespace zel::desktop {

/// The driver's copy of a texture or a mesh, made at first use and again in a new context.
/// A resource must always be asked for the same type of copy.
template <class Copy, class... Arguments>
[[nodiscard]] Copy& copyOf(const BackendResource& resource, const Arguments&... arguments) {
    std::shared_ptr<void>& state = resource.backendState();
    if (!state || !static_cast<const Copy*>(state.get())->exists()) {
        state = std::make_shared<Copy>(arguments...);
    }
    return *static_cast<Copy*>(state.get());
}

} // namespace zel::desktop
