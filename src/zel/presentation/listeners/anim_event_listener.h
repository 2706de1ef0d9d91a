#pragma once

#include "zel/platform/animation/animation_target.h"
#include "zel/platform/scene/component.h"

namespace zel {

/// Hands the texts of the clips' "onAnimEvent" events to one handler.
class AnimEventListener final : public Component, public AnimationTarget {
public:
    void onAnimEvent(std::string_view text) const { animEventFun(text); }

    void callAnimationEvent(std::string_view method, std::string_view parameter) override {
        if (method == "onAnimEvent") {
            onAnimEvent(parameter);
        }
    }

    Action<std::string_view> animEventFun;
};

} // namespace zel
