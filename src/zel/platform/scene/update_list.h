#pragma once

#include "zel/platform/engine/engine_log.h"
#include "zel/platform/scene/component.h"

#include <vector>

namespace zel {

/// The components of one per-frame pass, in order of first activation. A suspended component keeps
/// its place. Internal to the engine layer.
class UpdateList {
public:
    /// `pass` picks the slot number that components keep for this list.
    explicit UpdateList(std::size_t pass) : m_pass(pass) {}

    /// The component starts out suspended.
    void add(Component& component);
    void remove(Component& component);
    void suspend(Component& component);
    void resume(Component& component);

    template <class Call>
    void forEachRunning(Call call) {
        closeGaps();
        const std::size_t count = m_running.size();
        for (std::size_t slot = 0; slot < count; ++slot) {
            if (Component* const component = m_running[slot]) {
                runGuarded([&] { call(*component); });
            }
        }
    }

private:
    static constexpr int kNoSlot = -1;

    [[nodiscard]] int& slotOf(Component& component) const {
        return component.m_updateSlots[m_pass];
    }
    void closeGaps();

    std::size_t m_pass;
    std::vector<Component*> m_members; ///< Null where one has been removed.
    std::vector<Component*> m_running; ///< The same slots, and null for suspended members too.
    std::size_t m_gapCount = 0;
};

} // namespace zel
