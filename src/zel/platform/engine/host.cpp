/*
 * Gives access to the running engine's host and supplies the system clocks and time zone that a
 * host uses by default.
 */
#include "zel/platform/engine/host.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/engine.h"

#include <chrono>
#include <ctime>

namespace zel {

Host& Host::current() {
    return Engine::current().host();
}

Rect Host::safeArea() const {
    return notchFreeArea.value_or(Rect{0.0F, 0.0F, toFloat(screenWidth), toFloat(screenHeight)});
}

// Only differences between two readings mean anything. The clock does not jump when the device's
// time is set.
double Host::systemMonotonicSeconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

std::int64_t Host::systemUnixMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int Host::systemUtcOffsetSeconds(std::int64_t unixSeconds) {
    // The device's zone may have changed since the last call.
    tzset();
    const std::time_t moment = unixSeconds;
    std::tm local{};
    // The offset includes daylight saving at that moment: two hours ahead of UTC gives 7200. A
    // failed conversion counts as UTC.
    return localtime_r(&moment, &local) != nullptr ? static_cast<int>(local.tm_gmtoff) : 0;
}

} // namespace zel
