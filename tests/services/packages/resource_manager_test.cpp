#include "zel/base/format.h"
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/framework/base_component.h"
#include "zel/platform/framework/pools/object_pool_component.h"
#include "zel/platform/framework/resources/resource_component.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/platform/scene/scene.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/prefab.h"
#include "zel/product/version.h"
#include "zel/services/packages/asset_package_resource_manager.h"

#include "support/loopback_server.h"
#include "support/network_steps.h"
#include "support/test_engine.h"
#include "support/test_package.h"
#include "support/test_product.h"

#include <gmock/gmock.h>

#include <any>
#include <functional>

namespace zel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

const std::string kA = "Assets/Config/a.txt";
const std::string kB = "Assets/Art/b.txt";
const std::string kC = "Assets/Art/c.txt";
const std::string kBadPrefab = "Assets/Art/bad.prefab";
const std::string kHall = "Assets/hall.scene";
const std::string kField = "Assets/field.scene";
const std::string kBadScene = "Assets/bad.scene";

auto refusesWith(const std::string& message) {
    return ThrowsMessage<FrameworkException>(StrEq(message));
}

class ResourceManagerTest : public testing::Test {
protected:
    ResourceManagerTest() {
        test::installProductSettings();
        source.add(kA, "a").add(kB, "b").add(kC, "c").add(kBadPrefab, "{").add(kBadScene, "{");
        source.add(kHall, R"({"objects": [{"name": "Door"}]})").add(kField, R"({"objects": []})");
        source.build();
    }

    void startFramework(ResourceType type) {
        Version::RunModeData() = RunMode{.ResourceMode = type};
        SceneObject& framework = *SceneObject::create("Framework");
        Scene::persistent().adopt(framework);
        framework.addComponent<BaseComponent>();
        framework.addComponent<ObjectPoolComponent>();
        resources = framework.addComponent<ResourceComponent>();
        manager = framework.addComponent<AssetPackageResourceManager>();
        engine.step();
    }

    void startOffline() {
        source.installAsBuiltIn();
        startFramework(ResourceType::StreamingAssets);
        ASSERT_TRUE(await(manager->InitializePackage(""))->succeeded);
        engine.clearLog();
    }

    /// Steps frames until the task has ended, and gives its result or throws its exception.
    template <class Result>
    Result await(Task<Result> task) {
        std::optional<Result> result;
        std::exception_ptr failure;
        detach(store(std::move(task), &result, &failure));
        test::stepNetworkUntil(engine, [&] { return result.has_value() || failure; });
        if (failure) {
            std::rethrow_exception(failure);
        }
        return std::move(result).value();
    }

    template <class Result>
    static Task<> store(Task<Result> task, std::optional<Result>* result,
                        std::exception_ptr* failure) {
        try {
            result->emplace(co_await std::move(task));
        } catch (...) {
            *failure = std::current_exception();
        }
    }

    static std::string textOf(const UserData& data) {
        return data.has_value() ? std::any_cast<std::string>(data) : "-";
    }

    LoadFailureCallback recordFailure() {
        return [this](const auto&, auto status, const auto& message, const UserData& data) {
            calls.push_back(formatText("{0} {1} {2}", status, textOf(data), message));
        };
    }

    std::shared_ptr<LoadAssetCallbacks> assetCallbacks(bool hearsFailure = true) {
        return std::make_shared<LoadAssetCallbacks>(
            [this](const auto&, const auto& asset, float seconds, const UserData& data) {
                calls.push_back(formatText("{0} {1} {2}", asset->name(), seconds, textOf(data)));
            },
            hearsFailure ? recordFailure() : nullptr);
    }

    std::shared_ptr<LoadSceneCallbacks> sceneCallbacks() {
        return std::make_shared<LoadSceneCallbacks>(LoadSceneCallbacks{
            [this](const auto& name, float seconds, const UserData&, bool isMain) {
                calls.push_back(formatText("{0} {1} {2}", name, seconds > 0.0F, isMain));
            },
            recordFailure(), nullptr});
    }

    std::shared_ptr<UnloadSceneCallbacks> unloadCallbacks() {
        return std::make_shared<UnloadSceneCallbacks>(UnloadSceneCallbacks{
            [this](const auto& name, const UserData&) { calls.push_back("unloaded " + name); },
            [this](const auto&, const UserData& data) {
                calls.push_back("kept " + textOf(data));
            }});
    }

    static bool isOpen(std::string_view sceneName) {
        return std::ranges::any_of(Scene::all(),
                                   [&](const auto& scene) { return scene->name() == sceneName; });
    }

    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    test::TestEngine engine;
    test::TestPackage source;
    Ref<ResourceComponent> resources;
    Ref<AssetPackageResourceManager> manager;
    std::vector<std::string> calls;
};

TEST_F(ResourceManagerTest, RefusesAWrongSetUp) {
    manager = SceneObject::create("Alone")->addComponent<AssetPackageResourceManager>();
    EXPECT_THAT(engine.errors(), ElementsAre("Can not find base component."));
    EXPECT_THAT([&] { manager->SetReadOnlyPath(""); }, refusesWith("Read-only path is invalid."));
    EXPECT_THAT([&] { manager->SetObjectPoolManager(nullptr); },
                refusesWith("Object pool manager is invalid."));
    EXPECT_THAT([&] { await(manager->InitializePackage("")); },
                refusesWith("You must set resource mode first."));
    EXPECT_THAT([&] { return manager->playModeOf(ResourceMode{5}); },
                refusesWith("Resource mode unsupported."));
    EXPECT_THAT([&] { return manager->playModeOf(ResourceMode{9}); },
                refusesWith("Invalid resource mode."));
    EXPECT_THAT([&] { manager->GetResourceGroup("x"); }, refusesWith("Operation not supported."));
}

TEST(UnusedResourceFeatures, RefuseOrAnswerNothingAndCallNoCallback) {
    using Features = AssetPackageResourceManager;
    const std::function<void()> refused[] = {
        [] { Features::CheckVersionList("1", nullptr); },
        [] { Features::UpdateResources(nullptr); },
        [] { Features::StopUpdateResources(); },
        [] { std::ignore = Features::VerifyResourcePack("pack"); },
        [] { std::ignore = Features::GetBinaryLength("a"); },
        [] { std::ignore = Features::LoadBinarySegmentFromFileSystem("a", 0, 4); },
        [] { std::ignore = Features::HasResourceGroup("g"); },
        [] { std::ignore = Features::GetAllResourceGroups(); },
    };
    for (const auto& call : refused) {
        EXPECT_THAT(call, refusesWith("Operation not supported."));
    }

    const int counts[] = {Features::InternalResourceVersion(),
                          Features::AssetCount(),
                          Features::ResourceCount(),
                          Features::ResourceGroupCount(),
                          Features::ApplyWaitingCount(),
                          Features::UpdateWaitingCount(),
                          Features::UpdateWaitingWhilePlayingCount(),
                          Features::UpdateCandidateCount(),
                          Features::LoadTotalAgentCount(),
                          Features::LoadFreeAgentCount(),
                          Features::LoadWorkingAgentCount(),
                          Features::LoadWaitingTaskCount()};
    EXPECT_THAT(counts, testing::Each(0));
    const std::any nones[] = {
        Features::PackageVersionListSerializer(),      Features::UpdatableVersionListSerializer(),
        Features::ReadOnlyVersionListSerializer(),     Features::ReadWriteVersionListSerializer(),
        Features::ResourcePackVersionListSerializer(), Features::UpdatingResourceGroup()};
    for (const std::any& none : nones) {
        EXPECT_FALSE(none.has_value());
    }
    EXPECT_EQ(Features::ApplicableGameVersion() + Features::ApplyingResourcePackPath(), "");

    std::vector<std::any> infos(2);
    Features::GetAllLoadAssetInfos(infos);
    EXPECT_EQ(infos.size(), 2U);
    EXPECT_THAT(Features::GetAllLoadAssetInfos(), IsEmpty());
    Features::InitResources(Action<>([] { FAIL(); }));
}

TEST_F(ResourceManagerTest, TheDefaultPackageCanBeInitialisedAgainUntilItSucceeds) {
    startFramework(ResourceType::StreamingAssets);
    const InitializationResult failed = *await(resources->InitializePackage());
    EXPECT_TRUE(!failed.succeeded && !failed.error.empty());
    source.installAsBuiltIn();
    EXPECT_TRUE(await(resources->InitializePackage())->succeeded);
    EXPECT_TRUE(await(resources->InitializePackage("ZelABPackage"))->succeeded);

    const std::string line = "InitializePackage result, play mode:Offline, name:ZelABPackage, ";
    EXPECT_THAT(engine.messages(LogLevel::Info),
                ElementsAre(line + "status:Failed", line + "status:Succeeded"));
}

TEST_F(ResourceManagerTest, ANamedPackageIsInitialisedOnceAndHasKeysOfItsOwn) {
    startOffline();
    test::TestPackage extra("Extra");
    extra.add(kA, "extra").build();
    extra.installAsBuiltIn();
    EXPECT_THAT([&] { manager->LoadAsset(kA, assetCallbacks(), "Extra"); },
                refusesWith("The package does not exist. Package Name :Extra"));

    EXPECT_TRUE(await(manager->InitializePackage("Extra"))->succeeded);
    EXPECT_FALSE(await(manager->InitializePackage("Extra")));
    EXPECT_THAT(engine.errors(), ElementsAre("ResourceSystem has already init package : Extra"));
    EXPECT_EQ(manager->LoadAssetSync<TextAsset>(kA, "Extra")->text(), "extra");
    EXPECT_EQ(manager->LoadAssetSync<TextAsset>(kA, "ZelABPackage")->text(), "a");
    EXPECT_EQ(manager->GetAssetCacheKey(kA, "ZelABPackage"), kA);
}

TEST_F(ResourceManagerTest, EditorSimulationReadsLooseFilesBelowTheDataFolder) {
    engine.folder().write("data/Config/a.txt", "loose");
    engine.folder().write("outside.txt", "");
    startFramework(ResourceType::LocalFiles);
    ASSERT_TRUE(await(manager->InitializePackage(""))->succeeded);
    EXPECT_EQ(await(manager->LoadAssetAsync<TextAsset>(kA))->text(), "loose");
    EXPECT_EQ(manager->HasAsset("Assets/../outside.txt"), HasAssetResult::NotExist);
}

TEST_F(ResourceManagerTest, TheHostModeFetchesFromTheAssetServer) {
    test::LoopbackServer server;
    source.serveFrom(server);
    startFramework(ResourceType::BackendAssets);
    ASSERT_TRUE(await(manager->InitializePackage(""))->succeeded);
    const auto update = manager->DefaultPackage()->updateManifestAsync("1.2.0.11", 20);
    ASSERT_TRUE(test::stepNetworkUntil(engine, {update, &AsyncOperation::isDone}));

    EXPECT_EQ(manager->HasAsset("Assets/none"), HasAssetResult::NotExist);
    EXPECT_EQ(manager->HasAsset(kA), HasAssetResult::NotReady);
    int reports = 0;
    const LoadUpdateCallback count = [&](const auto&...) { ++reports; };
    EXPECT_TRUE(AssetPackages::isAuthenticated(*await(manager->LoadAssetAsync<Asset>(kA, count))));
    EXPECT_GT(reports, 1);
    EXPECT_EQ(manager->HasAsset(kA), HasAssetResult::AssetOnDisk);
}

TEST_F(ResourceManagerTest, AnAssetStaysUntilEveryHandOutIsBack) {
    startOffline();
    manager->LoadAsset(kA, assetCallbacks(), UserData(std::string("data")));
    manager->LoadAsset(kA, AssetType::of<TextAsset>(), 7, assetCallbacks());
    EXPECT_THAT(calls, ElementsAre("a 0 data", "a 0 -"));
    EXPECT_FALSE(manager->LoadAssetSync<Prefab>(kA)); // Of another class, yet a hand-out.

    const std::weak_ptr<Asset> asset = manager->LoadAssetSync<TextAsset>(kA);
    for (int handOuts = 4; handOuts > 0; --handOuts) {
        ASSERT_FALSE(asset.expired());
        manager->UnloadAsset(asset.lock());
        resources->ForceUnloadUnusedAssets();
    }
    EXPECT_TRUE(asset.expired());
}

TEST_F(ResourceManagerTest, EachKindOfLoadReportsFailureItsOwnWay) {
    startOffline();
    const std::string unknown = "Can not load asset 'x' due to: 'The package has no asset at x'.";
    const std::string failed = "LoadAsset failed, name:" + kBadPrefab + ", status:Failed, cause:";

    manager->LoadAsset("x", assetCallbacks());
    manager->LoadAsset(kBadPrefab, assetCallbacks());
    EXPECT_THAT(calls, ElementsAre("NotExist - " + unknown, StartsWith("NotReady - " + failed)));
    EXPECT_THAT([&] { manager->LoadAsset("x", assetCallbacks(false)); }, refusesWith(unknown));
    EXPECT_THAT([&] { manager->LoadAsset("", assetCallbacks()); },
                refusesWith("Asset name is invalid."));

    EXPECT_THAT([&] { await(manager->LoadAssetAsync<Asset>("x")); }, refusesWith(unknown));
    EXPECT_THAT([&] { await(manager->LoadAssetAsync<Asset>(kBadPrefab)); },
                ThrowsMessage<FrameworkException>(StartsWith(failed)));
    EXPECT_THAT([&] { await(manager->LoadMultipleAssetAsync<Asset>(std::vector{kA, {"x"}})); },
                refusesWith(unknown));
    engine.stepFrames(5);

    EXPECT_FALSE(manager->LoadAssetSync<Prefab>(kBadPrefab));
    EXPECT_THAT(engine.errors(), ElementsAre(StartsWith(failed)));
}

TEST_F(ResourceManagerTest, ACancelledLoadIsGivenUp) {
    startOffline();
    CancellationSource cancellation;
    cancellation.cancel();
    EXPECT_FALSE(await(manager->LoadAssetAsync<Asset>(kB, cancellation.token())));
    EXPECT_THAT(engine.messages(LogLevel::Warning),
                ElementsAre("LoadAssetAsync canceled or failed, name:" + kB +
                            ", status:Processing, cause:"));
    EXPECT_TRUE(await(manager->LoadMultipleAssetAsync<Asset>(std::vector{kB}, nullptr,
                                                             cancellation.token()))
                    .empty());

    // Neither load holds on to the asset.
    engine.stepFrames(5);
    const std::weak_ptr<Asset> asset = await(manager->LoadAssetAsync<Asset>(kB));
    manager->UnloadAsset(asset.lock());
    resources->ForceUnloadUnusedAssets();
    EXPECT_TRUE(asset.expired());
}

TEST_F(ResourceManagerTest, AListCountsOnlyFreshLoadsAndDoesNotPoolThem) {
    startOffline();
    manager->LoadAssetSync<TextAsset>(kA);
    const auto assets = await(manager->LoadMultipleAssetAsync<TextAsset>(
        std::vector{kA, kB, kC, kBadPrefab}, [&](const auto&, float part, const UserData& data) {
            const auto asset = std::any_cast<std::shared_ptr<Asset>>(data);
            calls.push_back(formatText("{0} {1}", part, asset ? asset->name() : "-"));
        }));

    EXPECT_THAT(calls, ElementsAre("0.25 b", "0.5 c", "0.75 -"));
    EXPECT_FALSE(assets.at(kBadPrefab));
    manager->UnloadAsset(assets.at(kA));
    EXPECT_THROW(manager->UnloadAsset(assets.at(kB)), FrameworkException);
}

TEST_F(ResourceManagerTest, LoadSceneReportsAtOnceAndUnloadSceneWhenDone) {
    startOffline();
    manager->LoadScene(kHall, sceneCallbacks());
    manager->LoadScene(kHall, sceneCallbacks());
    EXPECT_THAT(takeCalls(), ElementsAre(kHall + " False False",
                                         "NotExist - Scene '" + kHall + "' is already loaded."));
    EXPECT_FALSE(isOpen("hall"));
    ASSERT_TRUE(engine.stepUntil([] { return isOpen("hall"); }));

    manager->UnloadScene(kHall, unloadCallbacks());
    engine.stepFrames(3);
    manager->UnloadScene(kHall, unloadCallbacks());
    manager->UnloadScene(kHall, nullptr);
    EXPECT_FALSE(isOpen("hall"));
    EXPECT_THAT(calls,
                ElementsAre("unloaded " + kHall, "kept Scene '" + kHall + "' is not loaded."));
    EXPECT_THAT(engine.errors(), ElementsAre(testing::EndsWith("callbacks is invalid.")));
}

TEST_F(ResourceManagerTest, ASceneThatFailsLaterIsForgotten) {
    startOffline();
    manager->LoadScene(kBadScene, sceneCallbacks());
    manager->UnloadScene(kBadScene, unloadCallbacks());
    engine.stepFrames(5);
    const std::string failed = "LoadScene failed, name:" + kBadScene + ", status:Failed, cause:";
    EXPECT_THAT(engine.errors(), ElementsAre(StartsWith(failed), StartsWith("UnloadScene failed")));
    EXPECT_THAT(takeCalls(), ElementsAre(kBadScene + " False False", "kept -"));

    EXPECT_FALSE(await(manager->LoadSceneAsyncAdditive(kBadScene, sceneCallbacks())));
    EXPECT_THAT(calls, ElementsAre(StartsWith("NotExist - " + failed)));
}

TEST_F(ResourceManagerTest, ASingleSceneReplacesTheOthersAndShutdownOnlyForgets) {
    startOffline();
    EXPECT_TRUE(await(manager->LoadSceneAsyncAdditive(kHall, nullptr)));
    EXPECT_TRUE(await(manager->LoadSceneAsync(kField, 0, sceneCallbacks(), {},
                                              LoadSceneMode::Single, false, false, "", true)));
    EXPECT_EQ(manager->m_CurrentMainSceneName, kField);
    EXPECT_FALSE(isOpen("hall"));

    manager->ShutdownScene(kHall, unloadCallbacks(), {});
    manager->ShutdownScene(kField, unloadCallbacks(), {});
    EXPECT_THAT(calls,
                ElementsAre(kField + " True True", "kept Scene '" + kHall + "' is not loaded."));
    EXPECT_TRUE(isOpen("field"));
    EXPECT_TRUE(await(manager->LoadSceneAsyncAdditive(kField, nullptr)));
    EXPECT_THAT(engine.errors(), IsEmpty());
}

} // namespace
} // namespace zel
