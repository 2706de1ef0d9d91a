#include "zel/platform/engine/host.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/engine.h"

#include <chrono>

namespace zel {

Host& Host::current() {
    return Engine::current().host();
}

Rect Host::safeArea() const {
    return notchFreeArea.value_or(Rect{0.0F, 0.0F, toFloat(screenWidth), toFloat(screenHeight)});
}

double Host::systemMonotonicSeconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

std::int64_t Host::systemUnixMilliseconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

} // namespace zel
