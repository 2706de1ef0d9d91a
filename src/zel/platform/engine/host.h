#pragma once

#include "zel/base/delegate.h"
#include "zel/base/enum.h"
#include "zel/base/rect.h"
#include "zel/platform/engine/engine_log.h"

#include <optional>
#include <string>

namespace zel {

ZEL_ENUM(NetworkReachability, NotReachable, MobileCarrier, LocalAreaNetwork);
ZEL_ENUM(OperatingSystem, Other, Android, Ios, Windows);
ZEL_ENUM(ScreenOrientation, Any, Portrait, Landscape);

class IAndroidBridge;

/// What the program that runs the engine says about its device, and what the game asks of that
/// program in return. The host fills one in to start an engine, and keeps it up to date afterwards.
struct Host {
    /// The running engine's.
    [[nodiscard]] static Host& current();

    bool isEditor = false;
    bool isBatchMode = false;
    bool isDevelopmentBuild = false;

    OperatingSystem operatingSystem = OperatingSystem::Other;

    /// True on that kind of device, and false inside an editor that only targets it.
    [[nodiscard]] bool runsOn(OperatingSystem system) const {
        return !isEditor && operatingSystem == system;
    }

    std::string applicationVersion;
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

    /// The time zone: by how many seconds local time is ahead of UTC at that Unix second.
    Delegate<int(std::int64_t)> utcOffsetSeconds = &systemUtcOffsetSeconds;

    Action<LogLevel, std::string_view> writeLog;

    /// Opens an address with the operating system.
    Action<std::string_view> openUrl;

    // The system's clipboard. Without it, a copied text stays within the engine.
    Action<std::string_view> writeClipboard;
    Delegate<std::string()> readClipboard;

    std::shared_ptr<IAndroidBridge> androidBridge; ///< Null on every other system.

    // Set by the game, for the host to act on between frames.
    bool isQuitRequested = false;
    bool keepsScreenAwake = false;
    int targetFrameRate = 60;
    int qualityLevel = 5;
    ScreenOrientation orientation = ScreenOrientation::Any;

    [[nodiscard]] static double systemMonotonicSeconds();
    [[nodiscard]] static std::int64_t systemUnixMilliseconds();
    [[nodiscard]] static int systemUtcOffsetSeconds(std::int64_t unixSeconds);
};

} // namespace zel
