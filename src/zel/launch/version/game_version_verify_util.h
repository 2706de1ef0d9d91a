#pragma once

#include "zel/base/enum.h"
#include "zel/launch/version/game_version_messages.h"
#include "zel/platform/routines/fwd.h"

#include <optional>

namespace zel {

/// `ForceBigUpdate` means that the application itself must be updated from the store.
ZEL_ENUM(VersionDecision, UseLocal, UseServer, ForceBigUpdate);

/// Asks the version server, and decides which version the launch goes on with.
/// A version is "major.minor.patch.resource"; further integer parts are allowed, and ignored.
class GameVersionVerifyUtil {
public:
    GameVersionVerifyUtil() = delete;

    static constexpr std::string_view VersionCheckPath = "/api/version/check";

    /// The setting that holds the version which the last launch settled on.
    static constexpr std::string_view kStoredVersionKey = "ZelGamePackVersion";

    /// None, with the cause logged, when no usable answer came.
    [[nodiscard]] static Task<std::optional<GameVersionResponse>> RequestReleaseVersionAsync();

    /// A higher local version wins; a lower major or minor part needs the store. Throws
    /// `FormatError` for a text that is no version.
    [[nodiscard]] static VersionDecision DecideVersionPolicy(std::string_view localVersion,
                                                             std::string_view serverVersion,
                                                             std::string& chosenVersion);

    /// `usableVersion` of the stored version and the built-in one.
    [[nodiscard]] static std::string GetClientVersion();

    /// The stored version, unless it is malformed or was left by an application of a lower major
    /// or minor version: that one would ask for the store again after the update from the store.
    [[nodiscard]] static std::string usableVersion(std::string_view stored,
                                                   std::string_view builtIn);

    [[nodiscard]] static int GetPlatformType() { return 1; }

private:
    [[nodiscard]] static GameVersionRequest BuildDefaultRequest();
    [[nodiscard]] static std::string ResolveDeviceId();
    [[nodiscard]] static Task<std::optional<GameVersionResponse>>
    SendCheckVersionRequestAsync(GameVersionRequest request);
};

} // namespace zel
