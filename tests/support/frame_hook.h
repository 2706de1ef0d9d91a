#pragma once

#include "zel/base/delegate.h"
#include "zel/platform/scene/component.h"

#include <utility>

namespace zel::test {

/// Makes a call in the middle of a later frame, once: in its update or in its late update. Like any
/// component it runs before those that were activated after it.
class FrameHook final : public Component {
public:
    void inUpdate(Action<> call) { m_inUpdate = std::move(call); }
    void inLateUpdate(Action<> call) { m_inLateUpdate = std::move(call); }

private:
    void update() override { std::exchange(m_inUpdate, {})(); }
    void lateUpdate() override { std::exchange(m_inLateUpdate, {})(); }

    Action<> m_inUpdate;
    Action<> m_inLateUpdate;
};

} // namespace zel::test
