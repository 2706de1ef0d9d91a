#pragma once

#include "zel/platform/engine/host.h"

namespace zel {

/// Measures real time from its construction, on the clock that the host supplies.
class Stopwatch {
public:
    void restart() { m_startSeconds = now(); }

    [[nodiscard]] double elapsedSeconds() const { return now() - m_startSeconds; }
    [[nodiscard]] double elapsedMilliseconds() const { return elapsedSeconds() * 1000.0; }

private:
    static double now() { return Host::current().monotonicSeconds(); }

    double m_startSeconds = now();
};

} // namespace zel
