#pragma once

#include "zel/platform/routines/fwd.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace zel {

class Asset;
class IPackageLogger;
class ResourcePackage;

/// The asset-package manager: the running engine's packages by name. A package lives as long as
/// the engine. docs/formats/packages.md describes the files.
class AssetPackages {
public:
    AssetPackages() = delete;

    static constexpr std::int64_t kLeastTimeSliceMilliseconds = 10;

    /// Until this is called, nothing is logged.
    static void initialize(std::shared_ptr<IPackageLogger> logger);
    [[nodiscard]] static IPackageLogger& logger();

    /// How long operations may work in one frame, in milliseconds. Less counts as the least.
    static void maxTimeSlice(std::int64_t milliseconds);

    /// Ends at once, unless this frame's time slice is used up.
    [[nodiscard]] static Task<> waitForTimeSlice();

    /// Throws `ArgumentError` when the name is taken.
    static ResourcePackage& createPackage(std::string_view name);

    /// Null when there is none.
    [[nodiscard]] static ResourcePackage* findPackage(std::string_view name);

    /// The default package for an empty name. Throws `KeyNotFoundError` when there is none.
    [[nodiscard]] static ResourcePackage& package(std::string_view name = {});
    static void defaultPackage(ResourcePackage& package);

    /// Whether this very asset was loaded from a bundle whose authentication tag was verified. Ask
    /// before running or trusting what was downloaded. Never true in editor simulation.
    [[nodiscard]] static bool isAuthenticated(const Asset& asset);

private:
    friend class BundleContent;

    static void markAuthenticated(const Asset& asset);
};

} // namespace zel
