#include "zel/platform/framework/procedures/fsm_component.h"

#include "zel/platform/engine/engine_log.h"
#include "zel/platform/engine/time.h"

namespace zel {

Ref<Fsm> FsmComponent::createFsm(Fsm::States states) {
    auto machine = std::make_unique<Fsm>(std::move(states));
    return m_machines.emplace_back(std::move(machine)).get();
}

void FsmComponent::update() {
    std::erase_if(m_machines, [](const std::unique_ptr<Fsm>& fsm) { return fsm->isExpired(); });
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

} // namespace zel
