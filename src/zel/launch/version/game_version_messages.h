#pragma once

#include <string>
#include <string_view>

/// What the client and the version server say to each other, as JSON objects.

namespace zel {

struct GameVersionRequest {
    /// With the members in this order.
    [[nodiscard]] std::string toJson() const;

    std::string deviceId;
    int platformType = 0;
    std::string androidId;
    std::string imeiOrIdfa;
    std::string clientVersion;
    std::string channel;
    std::string clientSha1;
    std::string mac; ///< The device's model, and no network address.
};

struct GameVersionResponse {
    /// A missing member is 0 or empty. Throws `FormatError` for a text that is no JSON object, and
    /// for a member of the wrong kind.
    [[nodiscard]] static GameVersionResponse fromJson(std::string_view text);

    int code = 0; ///< 0 for success.
    int majorVersion = 0;
    int minorVersion = 0;
    int patchVersion = 0;
    int resVersion = 0;
    std::string notice;
    std::string bigVersionDownloadUrl;
    std::string resRemoteMainUrl;
    std::string resRemoteFallbackUrl;
};

} // namespace zel
