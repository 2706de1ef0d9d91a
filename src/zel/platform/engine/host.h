#pragma once

#include "zel/base/delegate.h"
#include "zel/base/enum.h"
#include "zel/base/rect.h"
#include "zel/platform/engine/engine_log.h"

#include <optional>
#include <string>

namespace zel {

ZEL_ENUM(NetworkReachability, NotReachable, MobileCarrier, LocalAreaNetwork);

/// What the program that runs the engine says about its device, and what the game asks of that
/// program in return. The host fills one in to start an engine, and keeps it up to date afterwards.
struct Host {
    /// The running engine's.
    [[nodiscard]] static Host& current();

    bool isEditor = false;
    bool isBatchMode = false;
    bool isDevelopmentBuild = false;

    std::string deviceModel;
    std::string deviceId;
    NetworkReachability reachability = NetworkReachability::LocalAreaNetwork;

    std::string dataPath;           ///< The application's own folder.
    std::string builtInDataPath;    ///< Read-only files that ship with the application.
    std::string persistentDataPath; ///< Files that are written, and kept between runs.

    // In pixels, from the lower left corner.
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::optional<Rect> notchFreeArea; ///< None when the whole screen is safe.

    [[nodiscard]] Rect safeArea() const;

    /// None for a different game on every run.
    std::optional<std::uint64_t> randomSeed;

    // The clocks. Tests and replays put frozen ones in their place.
    Delegate<double()> monotonicSeconds = &systemMonotonicSeconds;
    Delegate<std::int64_t()> unixMilliseconds = &systemUnixMilliseconds;

    Action<LogLevel, std::string_view> writeLog;

    /// Opens an address with the operating system.
    Action<std::string_view> openUrl;

    // Set by the game, for the host to act on between frames.
    bool isQuitRequested = false;
    bool keepsScreenAwake = false;
    int targetFrameRate = 60;
    int qualityLevel = 5;

    [[nodiscard]] static double systemMonotonicSeconds();
    [[nodiscard]] static std::int64_t systemUnixMilliseconds();
};

} // namespace zel
