/*
 * Chooses the run mode, maps its resource type to the framework's mode, and makes the identifier
 * of the process. The run mode is stored in `Version`, the rest in one `VersionUtil` object.
 * `setRunMode` replaces a mode that is already there, while `getResourceMode` builds one only if
 * there is none.
 */
#include "zel/product/version_util.h"

#include "zel/platform/crypto/encoding.h"
#include "zel/platform/crypto/secure_random.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/product/version.h"

namespace zel {
namespace {

EngineLocal<VersionUtil> instance;

std::string newGuid() {
    Bytes bytes = crypto::secureRandomBytes(16);
    // The version and variant bits of a random GUID.
    bytes[6] = (bytes[6] & 0x0FU) | 0x40U;
    // Keeps six random bits and sets the top two to 10, so this byte's first digit is 8, 9, a or
    // b.
    bytes[8] = (bytes[8] & 0x3FU) | 0x80U;
    std::string text = crypto::toHex(bytes);
    // Each position counts the hyphens inserted before it, so the order must ascend. The 32 digits
    // end in groups of 8, 4, 4, 4 and 12.
    for (const std::size_t hyphen : {8, 13, 18, 23}) {
        text.insert(hyphen, 1, '-');
    }
    return text;
}

RunMode deviceRunMode() {
    return {.ProductTag = Version::ProductTag(),
            .ResourceMode = ResourceType::BackendAssets,
            .Entrance = EntranceType::Deploy};
}

} // namespace

VersionUtil& VersionUtil::Instance() {
    return *instance;
}

bool& VersionUtil::IsDevelop() {
    return instance->m_isDevelop;
}

bool& VersionUtil::PrintLog() {
    return instance->m_printLog;
}

bool& VersionUtil::UploadErrorLog() {
    return instance->m_uploadErrorLog;
}

void VersionUtil::setRunMode() {
    const Host& host = Host::current();
    Version::RunModeData() =
        host.isEditor || host.isBatchMode ? RunMode::fromDeveloperFile() : deviceRunMode();
}

ResourceMode VersionUtil::getResourceMode() {
    if (!Version::RunModeData()) {
        setRunMode();
    }
    switch (deref(Version::RunModeData()).ResourceMode) {
    case ResourceType::LocalFiles:
        return ResourceMode::EditorSimulate;
    case ResourceType::StreamingAssets:
        return ResourceMode::Package;
    default:
        return ResourceMode::Updatable;
    }
}

const std::string& VersionUtil::getProcessId() {
    if (instance->m_processId.empty()) {
        instance->m_processId = newGuid();
    }
    return instance->m_processId;
}

void VersionUtil::versionExitApp() {
    // Only raises a flag, so the call returns and the code after it still runs.
    Host::current().isQuitRequested = true;
}

} // namespace zel
