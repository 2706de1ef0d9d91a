#include "zel/platform/framework/procedures/fsm.h"

#include "zel/base/format.h"
#include "zel/base/type_key.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/framework/framework_exception.h"

namespace zel {
namespace {

const std::type_info& classOf(const FsmState& state) {
    return typeid(state);
}

} // namespace

Fsm::Fsm(States states) {
    if (states.empty()) {
        throw FrameworkException("A state machine needs states.");
    }
    for (std::unique_ptr<FsmState>& state : states) {
        const std::type_info& type = classOf(deref(state));
        if (findState(type) != nullptr) {
            throw FrameworkException(formatText("State '{0}' is listed twice.", typeName(type)));
        }
        m_states.push_back(std::move(state));
    }
    for (const std::unique_ptr<FsmState>& state : m_states) {
        state->OnInit(*this);
    }
}

void Fsm::changeState(const std::type_info& type) {
    FsmState* const next = findState(type);
    if (next == nullptr || m_isLeaving || isExpired()) {
        throw FrameworkException(formatText("Can not change to state '{0}'.", typeName(type)));
    }
    leaveCurrent(false);
    if (!isExpired()) {
        m_current = next;
        next->OnEnter(*this);
    }
}

std::optional<std::string> Fsm::getString(std::string_view name) const {
    const auto* const text = std::get_if<std::string>(m_data.find(name));
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

std::optional<bool> Fsm::getBool(std::string_view name) const {
    const bool* const flag = std::get_if<bool>(m_data.find(name));
    return flag != nullptr ? std::optional(*flag) : std::nullopt;
}

void Fsm::update(float elapsedSeconds, float realElapsedSeconds) {
    if (m_current != nullptr) {
        m_current->OnUpdate(*this, elapsedSeconds, realElapsedSeconds);
    }
}

void Fsm::shutDown() {
    if (isExpired()) {
        return;
    }
    expireHandles();
    if (!m_isLeaving) {
        runGuarded([this] { leaveCurrent(true); });
    }
    m_current = nullptr;
    for (const std::unique_ptr<FsmState>& state : m_states) {
        runGuarded([&] { state->OnDestroy(*this); });
        state->expireHandles();
    }
}

FsmState* Fsm::findState(const std::type_info& type) const {
    for (const std::unique_ptr<FsmState>& state : m_states) {
        if (classOf(*state) == type) {
            return state.get();
        }
    }
    return nullptr;
}

void Fsm::leaveCurrent(bool isShutdown) {
    if (m_current == nullptr) {
        return;
    }
    m_isLeaving = true;
    try {
        m_current->OnLeave(*this, isShutdown);
    } catch (...) {
        m_isLeaving = false;
        throw;
    }
    m_isLeaving = false;
}

} // namespace zel
