/*
 * Turns a run mode into JSON and back, decides which servers it stands for, and keeps the log
 * filter in two forms, a list and a text with one entry a line. Reading picks a `read` overload by
 * the member's type and writes over the struct's defaults. The two forms of the filter do not
 * follow each other: after a change to one, the matching update method must be called to renew the
 * other.
 */
#include "zel/product/run_mode.h"

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/base/text.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"
#include "zel/platform/storage/settings_store.h"

namespace zel {
namespace {

constexpr std::string_view kFormalServerName = "zel-prod(正式服)";

std::string join(const std::vector<std::string>& entries, std::string_view separator) {
    std::string text;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        text.append(index > 0 ? separator : "").append(entries[index]);
    }
    return text;
}

// A null is not the same as a missing key: a null "ProductTag" ends as "", while a missing one
// stays "Default".
void read(const Json& value, std::string& text) {
    text = value.isNull() ? std::string() : value.asString();
}

void read(const Json& value, std::vector<std::string>& texts) {
    if (value.isNull()) {
        return;
    }
    for (const Json& item : value.asArray()) {
        read(item, texts.emplace_back());
    }
}

template <NamedEnum Enum>
void read(const Json& value, Enum& member) {
    // Enumerations are stored as numbers, as `toJson` writes them, so reordering the enumerators
    // would change what existing files mean.
    member = static_cast<Enum>(value.asInt());
}

} // namespace

RunMode RunMode::fromJson(const Json& object) {
    if (!object.isObject()) {
        throw FormatError("A run mode is a JSON object.");
    }
    const auto readMember = [&](std::string_view key, auto& member) {
        if (const Json* const value = object.find(key)) {
            read(*value, member);
        }
    };
    RunMode mode;
    readMember("ProductTag", mode.ProductTag);
    readMember("ResourceMode", mode.ResourceMode);
    readMember("Entrance", mode.Entrance);
    readMember("DeviceId", mode.DeviceId);
    readMember("LogFilter", mode.LogFilter);
    readMember("LogFilterText", mode.LogFilterText);
    return mode;
}

Json RunMode::toJson() const {
    return Json::Object{{"ProductTag", ProductTag},
                        {"ResourceMode", static_cast<int>(ResourceMode)},
                        {"Entrance", static_cast<int>(Entrance)},
                        {"DeviceId", DeviceId},
                        {"LogFilter", Json::Array(LogFilter.begin(), LogFilter.end())},
                        {"LogFilterText", LogFilterText}};
}

RunMode RunMode::fromDeveloperFile() {
    // A data path of "/work/Assets" gives "/work/Library/RunMode.json".
    const std::string path =
        paths::normalized(paths::join(Host::current().dataPath, "../Library/RunMode.json"));
    return fromJson(Json::parse(files::readText(path)));
}

bool RunMode::IsDevelopServer() const {
    // `PreDeploy` is neither a develop server here nor, by its entrance, a formal one in
    // `IsFormalServer`.
    return Entrance == EntranceType::Local || Entrance == EntranceType::Develop;
}

bool RunMode::IsFormalServer() const {
    if (Host::current().isDevelopmentBuild) {
        // A stored name overrules the entrance, even `Deploy`; without one the entrance decides
        // below.
        if (const std::string name = SettingsStore::getString("currentServerName"); !name.empty()) {
            return name == kFormalServerName;
        }
    }
    return Entrance == EntranceType::Deploy;
}

void RunMode::UpdateLogFilterFromText() {
    LogFilter.clear();
    // "\r\n" becomes two line ends, and the empty line between them is skipped below, so "a\r\nb"
    // gives just "a" and "b".
    const std::string lines = replaceAll(LogFilterText, "\r", "\n");
    for (const std::string_view line : split(lines, "\n")) {
        if (!line.empty()) {
            LogFilter.emplace_back(trim(line));
        }
    }
}

void RunMode::UpdateLogFilterText() {
    LogFilterText = join(LogFilter, "\n");
}

std::string RunMode::ToString() const {
    return formatText("ResourceMode:{0} Entrance:{1} ProductTag:{2} DeviceId:{3} LogFilter:{4}",
                      ResourceMode, Entrance, ProductTag, DeviceId, join(LogFilter, ","));
}

std::string RunMode::defaultDeviceId() {
    const Host& host = Host::current();
    return host.isEditor ? host.deviceId : std::string();
}

} // namespace zel
