#include "zel/platform/input/input.h"

#include "zel/base/text.h"
#include "zel/platform/engine/engine.h"

#include <variant>

namespace zel {
namespace {

class InputQueue {
public:
    using Entry = std::variant<PointerInput, EditKey, std::string>;

    InputQueue() { Engine::current().on(FramePhase::Input).add({this, &InputQueue::deliverAll}); }

    std::vector<Entry> pending;
    Event<const PointerInput&> onPointer;
    Event<EditKey> onKey;
    Event<std::string_view> onText;
    bool primaryWentDown = false;
    Vector2 primaryPosition{};

private:
    /// What a handler sends waits for the next frame.
    void deliverAll() {
        primaryWentDown = false;
        m_delivering.swap(pending);
        for (const Entry& entry : m_delivering) {
            runGuarded([&] { std::visit([this](const auto& input) { deliver(input); }, entry); });
        }
        m_delivering.clear();
        if (!primaryWentDown) {
            primaryPosition = m_lastPrimaryPosition;
        }
    }

    void deliver(const PointerInput& input) {
        trackPrimary(input);
        onPointer(input);
    }
    void deliver(EditKey key) { onKey(key); }
    void deliver(const std::string& typed) { onText(typed); }

    void trackPrimary(const PointerInput& input) {
        if (input.phase != PointerInput::Phase::Move) {
            std::erase(m_pressedIds, input.pointerId);
        }
        if (input.phase == PointerInput::Phase::Down) {
            if (m_pressedIds.empty()) {
                m_primaryId = input.pointerId;
                primaryWentDown = true;
                primaryPosition = input.position;
            }
            m_pressedIds.push_back(input.pointerId);
        }
        if (input.pointerId == m_primaryId) {
            m_lastPrimaryPosition = input.position;
        }
    }

    std::vector<Entry> m_delivering;
    std::vector<int> m_pressedIds;
    int m_primaryId = 0;
    Vector2 m_lastPrimaryPosition{};
};

EngineLocal<InputQueue> queue;

} // namespace

void Input::send(const PointerInput& input) {
    queue->pending.emplace_back(input);
}

void Input::send(EditKey key) {
    queue->pending.emplace_back(key);
}

void Input::sendText(std::string_view typed) {
    queue->pending.emplace_back(toValidUtf8(typed));
}

bool Input::wantsText() {
    return !queue->onText.empty();
}

bool Input::primaryPointerWentDown() {
    return queue->primaryWentDown;
}

Vector2 Input::primaryPointerPosition() {
    return queue->primaryPosition;
}

Event<const PointerInput&>& Input::onPointer() {
    return queue->onPointer;
}

Event<EditKey>& Input::onKey() {
    return queue->onKey;
}

Event<std::string_view>& Input::onText() {
    return queue->onText;
}

} // namespace zel
