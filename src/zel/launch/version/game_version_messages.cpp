/*
 * Converts the version check's request to JSON text and its answer back into a struct, with the
 * member names spelled out here on both sides.
 */
#include "zel/launch/version/game_version_messages.h"

#include "zel/base/errors.h"
#include "zel/base/json_members.h"

namespace zel {

std::string GameVersionRequest::toJson() const {
    // Every member is written, so one that was not filled in goes out as an empty string or 0 and
    // is not left out.
    const Json::Object members{{"deviceId", deviceId},           {"platformType", platformType},
                               {"androidId", androidId},         {"imeiOrIdfa", imeiOrIdfa},
                               {"clientVersion", clientVersion}, {"channel", channel},
                               {"clientSha1", clientSha1},       {"mac", mac}};
    return Json(members).dump();
}

GameVersionResponse GameVersionResponse::fromJson(std::string_view text) {
    const Json answer = Json::parse(text);
    // Valid JSON such as `[]` or `5` parses, but it has no members to read, so it is refused
    // before the reads below.
    if (!answer.isObject()) {
        throw FormatError("The answer is not a JSON object.");
    }
    return {.code = intMember(answer, "code"),
            .majorVersion = intMember(answer, "majorVersion"),
            .minorVersion = intMember(answer, "minorVersion"),
            .patchVersion = intMember(answer, "patchVersion"),
            .resVersion = intMember(answer, "resVersion"),
            .notice = textMember(answer, "notice"),
            .bigVersionDownloadUrl = textMember(answer, "bigVersionDownloadUrl"),
            .resRemoteMainUrl = textMember(answer, "resRemoteMainUrl"),
            .resRemoteFallbackUrl = textMember(answer, "resRemoteFallbackUrl")};
}

} // namespace zel
