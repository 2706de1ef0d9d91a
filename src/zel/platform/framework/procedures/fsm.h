#pragma once

#include "zel/base/ordered_map.h"
#include "zel/platform/framework/procedures/fsm_state.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>

namespace zel {

/// A state machine with one state of each of its classes, and named data that the states hand to
/// each other. `FsmComponent` makes and drives it; a task or a dialog holds it as a `Ref`.
class Fsm final : public Tracked {
public:
    using States = std::vector<std::unique_ptr<FsmState>>;
    using Data = std::variant<bool, std::string>;

    /// Initialises the states, in order. No states, or two of one class, throw
    /// `FrameworkException`.
    explicit Fsm(States states);

    template <class State>
    [[nodiscard]] bool isIn() const {
        return m_current != nullptr && m_current == findState(typeid(State));
    }

    /// Null when the machine has no state of exactly that class.
    template <class State>
    [[nodiscard]] State* state() const {
        return static_cast<State*>(findState(typeid(State)));
    }

    /// Leaves the current state and enters the other within the call, also when both are the same.
    /// Throws `FrameworkException` for a state that the machine lacks, and from inside `OnLeave`.
    template <class State>
    void changeState() {
        changeState(typeid(State));
    }

    void changeState(const std::type_info& type);

    [[nodiscard]] bool hasData(std::string_view name) const { return m_data.contains(name); }

    /// None when the name is absent or holds the other kind.
    [[nodiscard]] std::optional<std::string> getString(std::string_view name) const;
    [[nodiscard]] std::optional<bool> getBool(std::string_view name) const;

    void setData(std::string_view name, Data value) { m_data.set(name, std::move(value)); }
    bool removeData(std::string_view name) { return m_data.erase(name); }

    void update(float elapsedSeconds, float realElapsedSeconds);

    /// Leaves the current state and tells every state of the end. Handles are false afterwards.
    void shutDown();

private:
    [[nodiscard]] FsmState* findState(const std::type_info& type) const;
    void leaveCurrent(bool isShutdown);

    States m_states;
    FsmState* m_current = nullptr;
    bool m_isLeaving = false;
    OrderedMap<std::string, Data> m_data;
};

} // namespace zel
