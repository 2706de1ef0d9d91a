#include "zel/platform/framework/procedures/fsm_component.h"

#include "zel/platform/engine/engine_log.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/routines/routine_runner.h"

#include <algorithm>

namespace zel {

Ref<Fsm> FsmComponent::createFsm(Fsm::States states) {
    auto machine = std::make_unique<Fsm>(std::move(states));
    return m_machines.emplace_back(std::move(machine)).get();
}

void FsmComponent::update() {
    freeEndedMachines();
    const std::size_t count = m_machines.size();
    for (std::size_t index = 0; index < count; ++index) {
        runGuarded(
            [&] { m_machines[index]->update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    }
}

void FsmComponent::onDestroy() {
    // By index, because a state may make another machine on its way out.
    for (std::size_t index = 0; index < m_machines.size(); ++index) {
        m_machines[index]->shutDown();
    }
}

void FsmComponent::freeEndedMachines() {
    const auto hasEnded = [](const std::unique_ptr<Fsm>& fsm) { return fsm->isExpired(); };
    if (std::ranges::any_of(m_machines, hasEnded)) {
        // The locals of a state's waiting tasks may still refer to it.
        RoutineRunner::current().stopOrphans();
        std::erase_if(m_machines, hasEnded);
    }
}

} // namespace zel
