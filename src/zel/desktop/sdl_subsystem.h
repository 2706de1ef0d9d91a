#pragma once

#include <cstdint>

namespace zel::desktop {

/// Keeps a part of SDL running. SDL shuts down with the last of them.
class SdlSubsystem {
public:
    /// Throws `DeviceError` with `failure` and SDL's reason.
    SdlSubsystem(std::uint32_t flag, const char* failure);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

private:
    std::uint32_t m_flag;
};

/// Throws `DeviceError` with `failure` and the reason of the SDL call that failed last.
[[noreturn]] void throwSdlError(const char* failure);

} // namespace zel::desktop
