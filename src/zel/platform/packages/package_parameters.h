#pragma once

#include "zel/base/enum.h"

#include <memory>
#include <string>

namespace zel {

class IDecryptionServices;
class IRemoteServices;

/// Where a package's assets come from:
///
/// | mode               | assets                                   | version and manifest      |
/// |--------------------|------------------------------------------|---------------------------|
/// | `EditorSimulation` | loose files, never packed                | any version, no manifest  |
/// | `Offline`          | the built-in bundles                     | the built-in ones         |
/// | `Host`             | built-in bundles, then downloaded ones   | from the server           |
/// | `Web`              | as `Host`, but nothing can be decrypted  | from the server           |
ZEL_ENUM(PlayMode, EditorSimulation, Offline, Host, Web);

struct PackageParameters {
    PlayMode playMode = PlayMode::Offline;

    /// For editor simulation: the folder that locations call "Assets".
    std::string simulatedRoot;

    /// Required in the host and web modes.
    std::shared_ptr<const IRemoteServices> remote;

    /// Without one, an encrypted bundle fails to load and no asset counts as authenticated.
    std::shared_ptr<const IDecryptionServices> decryption;
};

} // namespace zel
