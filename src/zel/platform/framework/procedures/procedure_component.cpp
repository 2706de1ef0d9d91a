/*
 * Turns the scene's list of procedure names into the states of one machine. The names are checked
 * when the saved fields are read and again at the start, which then makes one state for each name
 * and hands them to the `FsmComponent`. A routine enters the entrance later in the frame. The type
 * found for the entrance during the start is what links the two steps.
 */
#include "zel/platform/framework/procedures/procedure_component.h"

#include "zel/base/format.h"
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/framework/framework_exception.h"
#include "zel/platform/framework/procedures/fsm_component.h"
#include "zel/platform/routines/routine.h"

#include <algorithm>

namespace zel {

void ProcedureComponent::savedFields(SavedFields& fields) {
    fields("procedures", m_procedures);
    fields("entrance", m_entrance);
    const std::string fault = findFault();
    fields.expect(fault.empty(), fault);
}

void ProcedureComponent::start() {
    if (const std::string fault = findFault(); !fault.empty()) {
        throw FrameworkException(fault);
    }
    // An empty list is sound, so this is a quiet way out that leaves `m_machine` null.
    if (m_procedures.empty()) {
        return;
    }
    Fsm::States states;
    const std::type_info* entrance = nullptr;
    for (const std::string& procedure : m_procedures) {
        // `typeid` on the reference gives the state's actual class, not `FsmState`. The type
        // information lives as long as the program, so the pointer stays good after the states are
        // moved away and while the routine waits.
        const FsmState& state =
            *states.emplace_back(TypeRegistry::current().findProcedure(procedure)());
        if (procedure == m_entrance) {
            entrance = &typeid(state);
        }
    }
    m_machine = FrameworkRegistry::get<FsmComponent>()->createFsm(std::move(states));
    startRoutine(enterAtEndOfFrame(entrance));
}

void ProcedureComponent::onDestroy() {
    // The machine is null when the list was empty or the start never got as far as making it.
    if (m_machine) {
        m_machine->shutDown();
    }
}

std::string ProcedureComponent::findFault() const {
    for (const std::string& procedure : m_procedures) {
        if (TypeRegistry::current().findProcedure(procedure) == nullptr) {
            return formatText("there is no procedure \"{0}\"", procedure);
        }
    }
    const bool isEntranceListed = std::ranges::find(m_procedures, m_entrance) != m_procedures.end();
    // The entrance matters only when there is something to enter: with an empty list, whatever it
    // says is accepted.
    return m_procedures.empty() || isEntranceListed ? "" : "the entrance is not a listed procedure";
}

Routine ProcedureComponent::enterAtEndOfFrame(const std::type_info* entrance) {
    co_await endOfFrame();
    m_machine->changeState(*entrance);
}

} // namespace zel
