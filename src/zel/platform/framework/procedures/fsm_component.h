#pragma once

#include "zel/platform/framework/framework_component.h"
#include "zel/platform/framework/procedures/fsm.h"

namespace zel {

/// Owns the framework's state machines, and updates them in order of creation.
class FsmComponent final : public FrameworkComponent {
public:
    /// The machine is in no state until its first change. It lasts until its `shutDown`, which is
    /// at the latest when this component is destroyed.
    Ref<Fsm> createFsm(Fsm::States states);

private:
    void update() override;
    void onDestroy() override;

    void freeEndedMachines();

    std::vector<std::unique_ptr<Fsm>> m_machines;
};

} // namespace zel
