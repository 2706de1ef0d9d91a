/*
 * Keeps the named packages, the logger, the time budget of a frame and the ids of authenticated
 * assets in one engine-local state that the static methods share. Work that spans frames awaits
 * `waitForTimeSlice` before a step, which ends as soon as `hasTimeLeft` says yes. The map owns the
 * packages, and callers get plain references and pointers.
 */
#include "zel/platform/packages/asset_packages.h"

#include "zel/base/format.h"
#include "zel/base/ordered_map.h"
#include "zel/base/ordered_set.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/stopwatch.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/packages/package_services.h"
#include "zel/platform/packages/resource_package.h"

namespace zel {
namespace {

// Fills in before `initialize` and when it is given null, so `logger` can dereference without a
// check.
class SilentLogger final : public IPackageLogger {
public:
    void Log(std::string_view) override {}
    void Warning(std::string_view) override {}
    void Error(std::string_view) override {}
    void Exception(const std::exception&) override {}
};

struct State {
    std::shared_ptr<IPackageLogger> logger = std::make_shared<SilentLogger>();
    // Held by pointer, so a package keeps its address when the map changes; `defaultPackage` and
    // the references given out depend on that.
    OrderedMap<std::string, std::unique_ptr<ResourcePackage>> packages;
    ResourcePackage* defaultPackage = nullptr;
    OrderedSet<int> authenticatedAssetIds;

    std::int64_t maxTimeSlice = AssetPackages::kLeastTimeSliceMilliseconds;
    // Equal to no frame count from zero up, so the first question opens a slice.
    std::int64_t sliceFrame = -1;
    Stopwatch slice;
};

EngineLocal<State> state;

/// A frame's slice begins when it is first asked for, so every frame gets some work done.
bool hasTimeLeft() {
    if (state->sliceFrame != Time::frameCount()) {
        state->sliceFrame = Time::frameCount();
        state->slice.restart();
        return true;
    }
    // Time is compared between steps and interrupts none: with a budget of 10 ms, a step begun at
    // 9 ms still runs to its end.
    return state->slice.elapsedMilliseconds() < static_cast<double>(state->maxTimeSlice);
}

} // namespace

void AssetPackages::initialize(std::shared_ptr<IPackageLogger> logger) {
    state->logger = logger ? std::move(logger) : std::make_shared<SilentLogger>();
}

IPackageLogger& AssetPackages::logger() {
    return *state->logger;
}

void AssetPackages::maxTimeSlice(std::int64_t milliseconds) {
    state->maxTimeSlice = std::max(milliseconds, kLeastTimeSliceMilliseconds);
}

Task<> AssetPackages::waitForTimeSlice() {
    return waitUntil(&hasTimeLeft);
}

ResourcePackage& AssetPackages::createPackage(std::string_view name) {
    // An empty name is refused because `package` takes it to mean the default package.
    if (name.empty() || findPackage(name) != nullptr) {
        throw ArgumentError(formatText("The package name '{0}' is empty or taken.", name));
    }
    return *state->packages.set(name, std::make_unique<ResourcePackage>(std::string(name)));
}

ResourcePackage* AssetPackages::findPackage(std::string_view name) {
    const std::unique_ptr<ResourcePackage>* const package = state->packages.find(name);
    return package != nullptr ? package->get() : nullptr;
}

ResourcePackage& AssetPackages::package(std::string_view name) {
    ResourcePackage* const package = name.empty() ? state->defaultPackage : findPackage(name);
    if (package == nullptr) {
        throw KeyNotFoundError(name.empty() ? "There is no default package."
                                            : formatText("There is no package '{0}'.", name));
    }
    return *package;
}

void AssetPackages::defaultPackage(ResourcePackage& package) {
    state->defaultPackage = &package;
}

bool AssetPackages::isAuthenticated(const Asset& asset) {
    return state->authenticatedAssetIds.contains(asset.instanceId());
}

void AssetPackages::markAuthenticated(const Asset& asset) {
    // Storing the id and not the asset means that the mark does not keep the asset in memory.
    state->authenticatedAssetIds.insert(asset.instanceId());
}

} // namespace zel
