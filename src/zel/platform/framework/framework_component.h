#pragma once

#include "zel/platform/scene/component.h"

#include <span>

namespace zel {

/// A part of the application framework. It enters the `FrameworkRegistry` when it wakes, so it can
/// count on the other parts of its scene from `start` on.
class FrameworkComponent : public Component {
private:
    void awake() final;
};

/// The framework's components, one of each class. A second one is refused with a logged error.
class FrameworkRegistry {
public:
    FrameworkRegistry() = delete;

    /// Null when the scene has none, or it has not woken yet.
    template <class T>
    [[nodiscard]] static Ref<T> get() {
        for (const Ref<FrameworkComponent>& component : all()) {
            if (const Ref<T> match = component.as<T>()) {
                return match;
            }
        }
        return nullptr;
    }

private:
    [[nodiscard]] static std::span<const Ref<FrameworkComponent>> all();
};

} // namespace zel
