/*
 * Lets code written for a full resource manager compile where these features do not exist. The
 * members fall into groups: operations that throw through refuse(), setters that discard their
 * arguments, queries with empty or zero answers, and fields and events that merely hold what they
 * are given. The functions are static apart from SetCurrentVariant, so only the fields and events
 * make up an object's state. The order of calls does not matter, as no function's result depends
 * on an earlier one.
 */
#pragma once

#include "zel/base/bytes.h"
#include "zel/base/event.h"
#include "zel/platform/framework/framework_exception.h"

#include <any>
#include <optional>
#include <string>

namespace zel {

/// The members of a framework resource manager that asset packages have no use for: version lists,
/// resource groups, file systems and load agents. They take the arguments of any of their forms.
class UnusedResourceFeatures {
public:
    // These throw `FrameworkException`.
    static void CheckVersionList(const auto&...) { refuse(); }
    // Arguments are bound by const reference and never read, so even types that cannot be copied
    // are accepted, in whatever number.
    static void UpdateVersionList(const auto&...) { refuse(); }
    static void VerifyResources(const auto&...) { refuse(); }
    static void CheckResources(const auto&...) { refuse(); }
    static void ApplyResources(const auto&...) { refuse(); }
    static void UpdateResources(const auto&...) { refuse(); }
    static void StopUpdateResources() { refuse(); }
    // The members with a result need no return statement: refuse() is [[noreturn]], so the end of
    // the body is not reached. The result types remain so that callers' expressions still compile.
    static bool VerifyResourcePack(const auto&...) { refuse(); }
    static std::string GetBinaryPath(const auto&...) { refuse(); }
    static int GetBinaryLength(const auto&...) { refuse(); }
    static void LoadBinary(const auto&...) { refuse(); }
    static Bytes LoadBinaryFromFileSystem(const auto&...) { refuse(); }
    static Bytes LoadBinarySegmentFromFileSystem(const auto&...) { refuse(); }
    static bool HasResourceGroup(const auto&...) { refuse(); }
    static std::any GetResourceGroup(const auto&...) { refuse(); }
    static std::vector<std::any> GetAllResourceGroups(const auto&...) { refuse(); }
    static std::any GetResourceGroupCollection(const auto&...) { refuse(); }

    // These do nothing, and never call a callback.
    static void SetFileSystemManager(const auto&...) {}
    static void SetDownloadManager(const auto&...) {}
    static void SetDecryptResourceCallback(const auto&...) {}
    static void SetResourceHelper(const auto&...) {}
    static void AddLoadResourceAgentHelper(const auto&...) {}
    static void InitResources(const auto&...) {}
    // A list passed in keeps its contents: with three entries before, it has three afterwards,
    // since it is neither cleared nor filled.
    static void GetAllLoadAssetInfos(const std::vector<std::any>&) {}

    // These always answer that there is nothing.
    [[nodiscard]] static std::vector<std::any> GetAllLoadAssetInfos() { return {}; }
    // An empty std::any holds no value: has_value() is false, and casting it by value throws
    // std::bad_any_cast, so a caller has to test it first.
    [[nodiscard]] static std::any PackageVersionListSerializer() { return {}; }
    [[nodiscard]] static std::any UpdatableVersionListSerializer() { return {}; }
    [[nodiscard]] static std::any ReadOnlyVersionListSerializer() { return {}; }
    [[nodiscard]] static std::any ReadWriteVersionListSerializer() { return {}; }
    [[nodiscard]] static std::any ResourcePackVersionListSerializer() { return {}; }
    [[nodiscard]] static std::any UpdatingResourceGroup() { return {}; }
    [[nodiscard]] static std::string ApplicableGameVersion() { return {}; }
    [[nodiscard]] static std::string ApplyingResourcePackPath() { return {}; }
    [[nodiscard]] static int InternalResourceVersion() { return 0; }
    [[nodiscard]] static int AssetCount() { return 0; }
    [[nodiscard]] static int ResourceCount() { return 0; }
    // Answers 0 although GetAllResourceGroups throws, so a loop up to this count runs zero times
    // without an exception.
    [[nodiscard]] static int ResourceGroupCount() { return 0; }
    [[nodiscard]] static int ApplyWaitingCount() { return 0; }
    [[nodiscard]] static int UpdateWaitingCount() { return 0; }
    [[nodiscard]] static int UpdateWaitingWhilePlayingCount() { return 0; }
    [[nodiscard]] static int UpdateCandidateCount() { return 0; }
    [[nodiscard]] static int LoadTotalAgentCount() { return 0; }
    [[nodiscard]] static int LoadFreeAgentCount() { return 0; }
    [[nodiscard]] static int LoadWorkingAgentCount() { return 0; }
    [[nodiscard]] static int LoadWaitingTaskCount() { return 0; }

    // These are stored, and nothing reads them.
    std::string UpdatePrefixUri;
    int GenerateReadWriteVersionListLength = 0;
    int UpdateRetryCount = 0;
    float ResourceAutoReleaseInterval = 0.0F;
    int ResourceCapacity = 0;
    float ResourceExpireTime = 0.0F;
    int ResourcePriority = 0;
    int AssetVerifyLevel = 0; ///< 1 is low, 2 middle and 3 high.
    // No variant and an empty variant name stay distinct, as std::nullopt and an empty string.
    std::optional<std::string> CurrentVariant;

    void SetCurrentVariant(std::optional<std::string> variant) {
        CurrentVariant = std::move(variant);
    }

    // These keep their subscribers, and are never raised.
    Event<> ResourceVerifyStart;
    Event<> ResourceVerifySuccess;
    Event<> ResourceVerifyFailure;
    Event<> ResourceApplyStart;
    Event<> ResourceApplySuccess;
    Event<> ResourceApplyFailure;
    Event<> ResourceUpdateStart;
    Event<> ResourceUpdateChanged;
    Event<> ResourceUpdateSuccess;
    Event<> ResourceUpdateFailure;
    Event<> ResourceUpdateAllComplete;

private:
    // Must not return: [[noreturn]] promises that to the compiler, and the members with a result
    // would otherwise run off their end, which is undefined behaviour.
    [[noreturn]] static void refuse() { throw FrameworkException("Operation not supported."); }
};

} // namespace zel
