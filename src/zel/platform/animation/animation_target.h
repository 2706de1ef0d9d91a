#pragma once

#include "zel/base/delegate.h"
#include "zel/base/vector.h"

#include <string_view>

namespace zel {

/// A second base class for a component that the clips of an `Animator` may drive or call.
class AnimationTarget {
public:
    /// What sets the property of that name, or null when there is none. A number arrives in x, a
    /// colour as (r, g, b, a). The setter is dropped when the component goes.
    [[nodiscard]] virtual Action<Vector4> animatedProperty(std::string_view /*name*/) {
        return nullptr;
    }

    /// An event of a clip, which names the method to call. It reaches every target on the
    /// animator's own object, and each ignores the methods that it does not have.
    virtual void callAnimationEvent(std::string_view /*method*/, std::string_view /*parameter*/) {}

protected:
    AnimationTarget() = default;
    ~AnimationTarget() = default;
};

} // namespace zel
