/*
 * Answers the device questions that need the current host, and derives Android's version code from
 * its version name.
 */
#include "zel/services/device/platforms.h"

#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/platform/engine/host.h"

namespace zel {

std::string CommonPlatform::getDeviceId() const {
    return Host::current().deviceId;
}

int AndroidPlatform::getVersionCode() const {
    const std::string version = getVersionName();
    // Index 1 is the second part: "1.25.3" splits into "1", "25" and "3", which gives 25.
    const std::optional<int> code = parseInteger(checkedAt(split(version, "."), 1));
    if (!code) {
        throw FormatError(formatText("The second part of version \"{0}\" is no integer.", version));
    }
    return *code;
}

std::string AndroidPlatform::getVersionName() const {
    return Host::current().applicationVersion;
}

} // namespace zel
