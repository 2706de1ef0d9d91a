/*
 * Picks one platform object while PlatformUtil is being constructed: Android is tested first, then
 * iOS, and every other host gets WinPlatform. The clipboard calls and getPlatform bypass that
 * object and go straight to the clipboard or the current host.
 */
#include "zel/services/device/platform_util.h"

#include "zel/base/format.h"
#include "zel/base/type_key.h"
#include "zel/platform/device/clipboard.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/services/device/platforms.h"

namespace zel {
namespace {

EngineLocal<PlatformUtil> instance;

template <class Platform>
std::unique_ptr<IPlatform> choose() {
    EngineLog::info(formatText("PlatformUtil uses {0}", TypeKey::of<Platform>().name()));
    return std::make_unique<Platform>();
}

std::unique_ptr<IPlatform> runningPlatform() {
    const Host& host = Host::current();
    if (host.runsOn(OperatingSystem::Android)) {
        return choose<AndroidPlatform>();
    }
    return host.runsOn(OperatingSystem::Ios) ? choose<IosPlatform>() : choose<WinPlatform>();
}

} // namespace

PlatformUtil::PlatformUtil() : m_platform(runningPlatform()) {}

PlatformUtil& PlatformUtil::Instance() {
    return *instance;
}

void PlatformUtil::copy2Clipboard(std::string_view text) {
    Clipboard::text(text);
}

std::string PlatformUtil::pasteByClipboard() const {
    return Clipboard::text();
}

// Asks the host again at each call, in the same order as runningPlatform, so number and chosen
// object agree as long as the host stays the same.
int PlatformUtil::getPlatform() const {
    const Host& host = Host::current();
    if (host.runsOn(OperatingSystem::Android)) {
        return 2;
    }
    return host.runsOn(OperatingSystem::Ios) ? 1 : 3;
}

} // namespace zel
