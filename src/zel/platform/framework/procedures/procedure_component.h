#pragma once

#include "zel/platform/framework/framework_component.h"
#include "zel/platform/framework/procedures/fsm.h"

namespace zel {

class SavedFields;

/// Runs the procedures that the scene lists, as states of one machine of the `FsmComponent`.
///
/// It makes them when it starts, and enters the entrance procedure at the end of that frame, when
/// every other component of the scene has started too.
class ProcedureComponent final : public FrameworkComponent {
public:
    void savedFields(SavedFields& fields);

    /// Null before the start.
    [[nodiscard]] const Ref<Fsm>& machine() const { return m_machine; }

private:
    void start() override;
    void onDestroy() override;

    /// Empty when the list and the entrance are sound.
    [[nodiscard]] std::string findFault() const;
    Routine enterAtEndOfFrame(const std::type_info* entrance);

    std::vector<std::string> m_procedures;
    std::string m_entrance;
    Ref<Fsm> m_machine;
};

} // namespace zel
