/*
 * Keeps the start-up state in one engine-local object and hands out references to its members,
 * through which callers both read and write. A device's run mode copies the product tag when it is
 * built, so a later change of the tag does not reach it.
 */
#include "zel/product/version.h"

#include "zel/platform/engine/engine_local.h"

namespace zel {
namespace {

struct StartUpState {
    std::string ProductTag = "Defence";
    std::string Entrance = "Develop";
    // `VersionUtil::getResourceMode` tests for the empty state and builds a mode on demand.
    std::optional<RunMode> RunModeData;
    bool isShowLogViewer = false;
    std::string loadedAssemblyProcessId;
    Ref<LogViewer> logViewer;
    std::vector<std::string> assetList;
};

EngineLocal<StartUpState> state;

} // namespace

std::string& Version::ProductTag() {
    return state->ProductTag;
}

std::string& Version::Entrance() {
    return state->Entrance;
}

std::optional<RunMode>& Version::RunModeData() {
    return state->RunModeData;
}

bool& Version::isShowLogViewer() {
    return state->isShowLogViewer;
}

std::string& Version::loadedAssemblyProcessId() {
    return state->loadedAssemblyProcessId;
}

Ref<LogViewer>& Version::logViewer() {
    return state->logViewer;
}

std::vector<std::string>& Version::assetList() {
    return state->assetList;
}

} // namespace zel
