#pragma once

#include "zel/base/enum.h"

#include <string>
#include <vector>

namespace zel {

class Json;

/// Where assets come from: loose files (editor only), the built-in package or the asset server.
ZEL_ENUM(ResourceType, LocalFiles, StreamingAssets, BackendAssets);

/// Which set of servers the game talks to.
ZEL_ENUM(EntranceType, Local, Develop, PreDeploy, Deploy);

/// Where the game's assets come from and which servers it uses. Fixed on a device; inside the
/// editor and in batch mode a developer's file chooses it.
struct RunMode {
    /// Missing members keep their defaults. Throws `FormatError` for a member of the wrong kind.
    [[nodiscard]] static RunMode fromJson(const Json& object);
    [[nodiscard]] Json toJson() const;

    /// Reads "Library/RunMode.json" beside the data folder. Throws `IoError` or `FormatError`.
    [[nodiscard]] static RunMode fromDeveloperFile();

    [[nodiscard]] bool IsDevelopServer() const;

    /// Whether the production server is in use. In a development build the server that the player
    /// picked decides, if there is one.
    [[nodiscard]] bool IsFormalServer() const;

    /// One entry for each line that is not empty, trimmed, so a line of spaces alone gives "".
    void UpdateLogFilterFromText();
    void UpdateLogFilterText();

    [[nodiscard]] std::string ToString() const;

    std::string ProductTag = "Default";
    ResourceType ResourceMode = ResourceType::LocalFiles;
    EntranceType Entrance = EntranceType::Develop;
    std::string DeviceId = defaultDeviceId();
    std::vector<std::string> LogFilter;
    std::string LogFilterText;

private:
    /// The device's identifier inside the editor, and "" elsewhere.
    [[nodiscard]] static std::string defaultDeviceId();
};

} // namespace zel
