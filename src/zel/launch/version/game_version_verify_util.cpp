/*
 * Splits versions into two pairs of numbers, and compares these pairs to settle both whether the
 * stored version still counts and which side wins. The request carries the version that passed the
 * first test. Once the sending has begun, a failed transfer and a thrown standard exception both
 * end in a log entry and an empty result, so the caller has one case to handle. The policy, by
 * contrast, throws for a malformed version.
 */
#include "zel/launch/version/game_version_verify_util.h"

#include "zel/base/text.h"
#include "zel/launch/outside/attribution_expand.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/net/web_request.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/product/product_config.h"
#include "zel/product/resource_constant.h"

namespace zel {
namespace {

constexpr int kTimeoutSeconds = 15;

/// The answer is logged and parsed within one frame, and a true one is a few hundred bytes long.
constexpr std::int64_t kMaxAnswerBytes = std::int64_t{1} << 20;

struct VersionParts {
    std::pair<int, int> application; ///< Major and minor: what only the store can change.
    std::pair<int, int> content;     ///< Patch and resource: what a download can change.

    auto operator<=>(const VersionParts&) const = default;
};

// Each part must be an integer, even those past the fourth, which are then dropped: "1.2.3.4.5"
// gives {1, 2} and {3, 4}, while "1.2.3" and "1.2.3.4.x" give nothing.
std::optional<VersionParts> tryParse(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string_view part : split(version, ".")) {
        const std::optional<int> number = parseInteger(part);
        if (!number) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    if (numbers.size() < 4) {
        return std::nullopt;
    }
    return VersionParts{{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
}

VersionParts parse(std::string_view version) {
    const std::optional<VersionParts> parts = tryParse(version);
    if (!parts) {
        throw FormatError(formatText("'{0}' is not a version of four numbers.", version));
    }
    return *parts;
}

std::string versionServerAddress() {
    ServerConfig servers = ProductConfig::Instance()->getServerConfig();
    servers.SetSocketServerIndex(0);
    return servers.SocketServer() + std::string(GameVersionVerifyUtil::VersionCheckPath);
}

} // namespace

VersionDecision GameVersionVerifyUtil::DecideVersionPolicy(std::string_view localVersion,
                                                           std::string_view serverVersion,
                                                           std::string& chosenVersion) {
    // Both texts are parsed before `chosenVersion` is written, so it keeps its old value when
    // either one throws.
    const VersionParts local = parse(localVersion);
    const VersionParts server = parse(serverVersion);
    if (local > server) {
        chosenVersion = localVersion;
        return VersionDecision::UseLocal;
    }
    chosenVersion = serverVersion;
    return local.application < server.application ? VersionDecision::ForceBigUpdate
                                                  : VersionDecision::UseServer;
}

std::string GameVersionVerifyUtil::GetClientVersion() {
    return usableVersion(SettingsStore::getString(kStoredVersionKey),
                         ResourceConstant::OriginalGameVersion());
}

std::string GameVersionVerifyUtil::usableVersion(std::string_view stored,
                                                 std::string_view builtIn) {
    const std::optional<VersionParts> parts = tryParse(stored);
    const bool isUsable = parts && parts->application >= parse(builtIn).application;
    return std::string(isUsable ? stored : builtIn);
}

Task<std::optional<GameVersionResponse>> GameVersionVerifyUtil::RequestReleaseVersionAsync() {
    co_return co_await SendCheckVersionRequestAsync(BuildDefaultRequest());
}

GameVersionRequest GameVersionVerifyUtil::BuildDefaultRequest() {
    // Designated initialisers must follow the struct's order. Members left out, such as `channel`
    // and `clientSha1`, stay empty.
    return {.deviceId = ResolveDeviceId(),
            .platformType = GetPlatformType(),
            .clientVersion = GetClientVersion(),
            .mac = Host::current().deviceModel};
}

std::string GameVersionVerifyUtil::ResolveDeviceId() {
    // The host's id stands in only when no attribution object is found; an id from that object is
    // passed on as it is.
    const Ref<AttributionExpand> attribution = AttributionExpand::find();
    return attribution ? attribution->GetGoogleAdId() : Host::current().deviceId;
}

Task<std::optional<GameVersionResponse>>
GameVersionVerifyUtil::SendCheckVersionRequestAsync(GameVersionRequest request) {
    // Declared outside the `try` so that the handler can log it; it is still empty there if the
    // failure came before it was set.
    std::string address;
    try {
        const std::string body = request.toJson();
        address = versionServerAddress();
        FrameworkLog::debug("[GameVersionService] Request: {0} {1}", address, body);
        const WebRequest post({.url = address,
                               .postBody = body,
                               .headers = {{"Content-Type", "application/json"}},
                               .timeoutSeconds = kTimeoutSeconds,
                               .maxBytes = kMaxAnswerBytes});
        co_await post.completion();
        if (post.succeeded()) {
            const std::string answer = post.text();
            FrameworkLog::debug("[GameVersionService] Response: {0}", answer);
            // Parsed inside the `try`, so a malformed answer ends in the handler below. The
            // answer's `code` is not looked at, so a nonzero one is returned like any other.
            co_return GameVersionResponse::fromJson(answer);
        }
        FrameworkLog::warning("[GameVersionService] Request failed, error: {0}", post.error());
    } catch (const std::exception& error) {
        FrameworkLog::error("[GameVersionService] Exception for address: {0}, Error: {1}", address,
                            error.what());
    }
    co_return std::nullopt;
}

} // namespace zel
