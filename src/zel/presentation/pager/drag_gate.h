#pragma once

#include <utility>

namespace zel {

/// Lets a whole drag through or none of it, by the direction of its first movement.
class DragGate {
public:
    void begin() { m_waitDrag = true; }

    /// Whether this movement passes. `isWantedDirection` counts only for the first.
    [[nodiscard]] bool passes(bool isWantedDirection) {
        if (std::exchange(m_waitDrag, false)) {
            m_canDrag = isWantedDirection;
        }
        return m_canDrag;
    }

    /// Whether the drag that ends was let through.
    [[nodiscard]] bool end() { return std::exchange(m_canDrag, false); }

private:
    bool m_waitDrag = false;
    bool m_canDrag = false;
};

} // namespace zel
