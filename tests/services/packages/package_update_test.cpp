#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/package_builder.h"
#include "zel/platform/packages/package_store.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/folders.h"
#include "zel/services/bundles/aes_file_decryption.h"
#include "zel/services/bundles/aes_file_encryption.h"
#include "zel/services/packages/remote_services.h"

#include "support/loopback_server.h"
#include "support/network_steps.h"
#include "support/test_engine.h"
#include "support/test_package.h"
#include "support/test_product.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr const char* kName = "ZelABPackage";
constexpr const char* kModule = "Assets/Script/Assemblies/Hotfix/HotModules.dll.bytes";
constexpr const char* kHero = "Assets/Art/hero.txt";
constexpr const char* kLevel = "Assets/Levels/one.json";

class PackageUpdateTest : public testing::Test {
protected:
    PackageUpdateTest() {
        test::installProductSettings();
        source.add(kModule, "code").add(kHero, "hero");
        source.add(kLevel, R"({"cast": [{"look": "../Art/hero.txt#idle"}]})").build("1");
        source.serveFrom(server);
    }

    bool finish(const std::shared_ptr<AsyncOperation>& operation) {
        EXPECT_TRUE(test::stepNetworkUntil(engine, {operation, &AsyncOperation::isDone}));
        return operation->succeeded();
    }

    /// A new run of the application, up to an initialised package.
    bool launch(PlayMode mode = PlayMode::Host, std::string mainAddress = {}) {
        engine.restart();
        test::installProductSettings();
        server.takeRequests();
        const std::string address = server.url("/ANDROID/1.2");
        package = &AssetPackages::createPackage(kName);
        return finish(package->initializeAsync(
            {.playMode = mode,
             .remote = std::make_shared<RemoteServices>(mainAddress.empty() ? address : mainAddress,
                                                        address),
             .decryption =
                 mode == PlayMode::Web ? nullptr : std::make_shared<AESFileDecryption>()}));
    }

    bool useManifest(std::string version) {
        return finish(package->updateManifestAsync(std::move(version), 20));
    }

    bool download() {
        const auto downloader = package->createDownloader({});
        downloader->begin();
        return finish(downloader);
    }

    std::shared_ptr<AssetHandle> load(std::string_view location) {
        return package->loadAssetSync(location, AssetType::of<TextAsset>());
    }

    std::string textOf(std::string_view location) {
        const auto text = std::static_pointer_cast<TextAsset>(load(location)->asset());
        return text ? std::string(text->text()) : "(failed)";
    }

    std::string fileOf(std::string_view location) const {
        return source.bundleOf(location).fileName();
    }

    std::string pathOf(std::string_view location) const {
        return test::TestPackage::servedPath(fileOf(location));
    }

    static std::string cachePath(const std::string& name) {
        return PackageStore::cacheFolder(kName) + '/' + name;
    }

    static std::vector<std::string> cache() { return files::namesIn(cachePath("")); }

    test::LoopbackServer server;
    test::TestEngine engine;
    test::TestPackage source;
    ResourcePackage* package = nullptr;
};

TEST_F(PackageUpdateTest, TheSameAssetsPackToTheSameBytesAnywhere) {
    const std::string elsewhere = engine.folder().path("models");
    source.add("Assets/.hidden/x", "").add("Assets/Art/.x", "");
    const std::string temporary = folders::temporary();
    folders::create(engine.folder().path("model-scratch"));
    setenv("TMPDIR", engine.folder().path("model-scratch").c_str(), 1);
    buildPackage({source.assetsFolder(), elsewhere, kName, "1"}, AESFileEncryption());
    setenv("TMPDIR", temporary.c_str(), 1);

    EXPECT_THAT(files::namesIn(elsewhere), SizeIs(5));
    for (const std::string& name : files::namesIn(elsewhere)) {
        EXPECT_EQ(files::read(elsewhere + '/' + name),
                  files::read(source.outputFolder() + '/' + name));
    }
    EXPECT_EQ(source.bundleOf(kModule).name, "assets_script_assemblies_hotfix.bundle");
    EXPECT_TRUE(source.bundleOf(kModule).isEncrypted);
    EXPECT_FALSE(source.bundleOf(kHero).isEncrypted);
    EXPECT_THAT(source.bundleOf(kLevel).dependencies, ElementsAre("assets_art.bundle"));
}

TEST_F(PackageUpdateTest, AFailedPackPublishesNothing) {
    EXPECT_THROW(source.build("../2"), FormatError);
    EXPECT_THROW(test::TestPackage().build(), IoError);
    EXPECT_THROW(buildPackage({source.assetsFolder(), source.assetsFolder() + "/out", kName, "2"},
                              AESFileEncryption()),
                 ArgumentError);
    ProductSettings::current() = {};
    EXPECT_THROW(source.build("2"), ProductSettingError);
    EXPECT_THAT(files::namesIn(source.outputFolder()), SizeIs(5));
    EXPECT_EQ(files::readText(source.outputFolder() + "/ZelABPackage.version"), "1");
}

TEST_F(PackageUpdateTest, AColdStartDownloadsEverythingAndTheNextNothing) {
    ASSERT_TRUE(launch());
    const auto version = package->requestVersionAsync(20);
    ASSERT_TRUE(finish(version) && useManifest(version->packageVersion()));
    EXPECT_EQ(textOf(kModule), "(failed)");

    const auto downloader = package->createDownloader({});
    DownloadProgress last;
    downloader->onProgress = [&](const DownloadProgress& progress) { last = progress; };
    downloader->begin();
    ASSERT_TRUE(finish(downloader));
    const std::int64_t bytes = downloader->totalBytes();
    EXPECT_EQ(last, (DownloadProgress{1.0F, 3, 3, bytes, bytes}));
    EXPECT_TRUE(AssetPackages::isAuthenticated(*load(kModule)->asset()));
    EXPECT_FALSE(AssetPackages::isAuthenticated(*load(kHero)->asset()));

    ASSERT_TRUE(launch() && useManifest("1") && download());
    EXPECT_EQ(textOf(kModule), "code");
    EXPECT_THAT(server.takePaths(), IsEmpty());
}

TEST_F(PackageUpdateTest, AnUpdateFetchesOnlyWhatChangedAndClearsWhatIsUnused) {
    source.installAsBuiltIn();
    source.add(kHero, "second").build("2");
    ASSERT_TRUE(launch() && useManifest("2") && download());
    EXPECT_THAT(server.takePaths(), ElementsAre("/ANDROID/1.2/ZelABPackage_2.json", pathOf(kHero)));
    const auto held = load(kHero);

    source.add(kHero, "third").build("3");
    ASSERT_TRUE(useManifest("3") && download() && finish(package->clearUnusedCacheFilesAsync()));
    EXPECT_EQ(textOf(kHero), "third");
    EXPECT_THAT(cache(), UnorderedElementsAre("ZelABPackage_3.json", fileOf(kHero)));
}

TEST_F(PackageUpdateTest, AfterALostServerOnlyTheMissingFilesAreFetched) {
    ASSERT_TRUE(launch() && useManifest("1"));
    server.takeRequests();
    server.breakAfter(1);
    const auto downloader = package->createDownloader({.maxParallelFiles = 1});
    std::vector<std::string> failedFiles;
    downloader->onError = [&](const DownloadError& e) { failedFiles.push_back(e.fileName); };
    downloader->begin();

    EXPECT_FALSE(finish(downloader));
    EXPECT_THAT(failedFiles, ElementsAre("assets_levels.bundle"));
    EXPECT_THAT(server.takePaths(), SizeIs(1 + 4));
    EXPECT_THAT(cache(), UnorderedElementsAre("ZelABPackage_1.json", fileOf(kHero)));

    server.recover();
    EXPECT_TRUE(download());
    EXPECT_THAT(server.takePaths(), UnorderedElementsAre(pathOf(kLevel), pathOf(kModule)));
}

TEST_F(PackageUpdateTest, TheFallbackServerStandsInForTheMainOne) {
    ASSERT_TRUE(launch(PlayMode::Host, server.url("/gone")) && useManifest("1") && download());
    EXPECT_EQ(textOf(kHero), "hero");
}

TEST_F(PackageUpdateTest, ACancelledDownloadFallsSilentAndLeavesNoPartialFile) {
    ASSERT_TRUE(launch() && useManifest("1"));
    server.answer(pathOf(kHero), {.body = std::string(20, 'x'), .stalls = true});
    const auto downloader = package->createDownloader({.maxParallelFiles = 1});
    int calls = 0;
    downloader->onError = [&](const DownloadError&) { ++calls; };
    downloader->onProgress = [&](const DownloadProgress&) {
        ++calls;
        downloader->cancel();
    };
    downloader->begin();

    EXPECT_FALSE(finish(downloader));
    server.stop();
    engine.stepSeconds(5.0F);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(cache(), ElementsAre("ZelABPackage_1.json"));
}

TEST_F(PackageUpdateTest, TheNextStartRecoversFromWhatACrashLeftInTheCache) {
    ASSERT_TRUE(launch() && useManifest("1") && download());
    const std::vector<std::string> whole = cache();
    files::writeAtomically(cachePath(fileOf(kLevel) + ".3.part"), asBytes("half"));
    files::writeAtomically(cachePath("ZelABPackage_1.json"), asBytes("{"));
    files::writeAtomically(cachePath(fileOf(kModule)), {});
    files::writeAtomically(cachePath(fileOf(kHero)), Bytes(source.bundleOf(kHero).size));

    // Damage that keeps the size shows only when the bundle is opened.
    ASSERT_TRUE(launch() && useManifest("1") && download());
    EXPECT_EQ(textOf(kModule), "code");
    EXPECT_EQ(textOf(kHero), "(failed)");
    ASSERT_TRUE(launch() && useManifest("1") && download());
    EXPECT_EQ(textOf(kHero), "hero");
    EXPECT_EQ(cache(), whole);
}

TEST_F(PackageUpdateTest, ABadManifestOrVersionIsRefusedAndTheOldOneStays) {
    ASSERT_TRUE(launch() && useManifest("1"));
    const std::string good = source.build("2").toJson();
    const std::string hash = source.bundleOf(kHero).hash;
    const std::pair<std::string, std::string> faults[] = {
        {hash, "../../" + hash.substr(6)},
        {R"("version": "2")", R"("version": "1")"},
        {R"("package": "Z)", R"("package": "../Z)"},
        {R"("format": 1)", R"("format": 2)"},
        {R"("size": )", R"("size": -)"},
        {R"("crc": )", R"("crc": -)"},
        {R"("name": "assets_art)", R"("name": "other)"},
        {kLevel, kHero},
        {"]", ""}};
    for (const auto& [from, to] : faults) {
        server.answer("/ANDROID/1.2/ZelABPackage_2.json", {.body = replaceAll(good, from, to)});
        EXPECT_FALSE(useManifest("2")) << to;
    }
    server.takeRequests();
    EXPECT_FALSE(useManifest("2/../../x"));
    EXPECT_THAT(server.takePaths(), IsEmpty());

    server.answer("/ANDROID/1.2/ZelABPackage.version", {.body = "../x"});
    EXPECT_FALSE(finish(package->requestVersionAsync(20)));
    EXPECT_EQ(package->version(), "1");
    EXPECT_THAT(cache(), ElementsAre("ZelABPackage_1.json"));
}

TEST_F(PackageUpdateTest, AForgedManifestNeverYieldsAnAuthenticatedModule) {
    const std::string realName = source.bundleOf(kModule).name;
    const auto fetchModule = [&](const char* version, const Action<>& forge) {
        source.build(version);
        forge();
        EXPECT_TRUE(launch() && useManifest(version) && download());
        return load(kModule)->asset();
    };

    EXPECT_FALSE(fetchModule(
        "2", [&] { source.forge(kModule, [](BundleInfo&, Bytes& file) { file[30] ^= 1U; }); }));
    EXPECT_FALSE(fetchModule("3", [&] { source.forgeAsPlain(kModule, realName); }));

    const auto renamed = fetchModule("4", [&] { source.forgeAsPlain(kModule, "innocent"); });
    EXPECT_FALSE(AssetPackages::isAuthenticated(deref(renamed)));
    const auto flagged = fetchModule("5", [&] {
        source.forgeAsPlain(kModule, "innocent");
        source.forge(kModule, [](BundleInfo& bundle, Bytes&) { bundle.isEncrypted = true; });
    });
    EXPECT_FALSE(AssetPackages::isAuthenticated(deref(flagged)));
}

TEST_F(PackageUpdateTest, AsynchronousLoadsDownloadTheirDependenciesAndDecrypt) {
    ASSERT_TRUE(launch() && useManifest("1"));
    server.takeRequests();
    ASSERT_TRUE(finish(package->loadAssetAsync(kLevel, AssetType::any())));
    EXPECT_THAT(server.takePaths(), UnorderedElementsAre(pathOf(kLevel), pathOf(kHero)));

    const auto first = package->loadAssetAsync(kModule, AssetType::any());
    const auto second = package->loadAssetAsync(kModule, AssetType::any());
    ASSERT_TRUE(finish(first) && finish(second));
    EXPECT_EQ(first->asset(), second->asset());
    EXPECT_TRUE(AssetPackages::isAuthenticated(*first->asset()));
}

TEST_F(PackageUpdateTest, TheWebModeCannotOpenEncryptedBundles) {
    ASSERT_TRUE(launch(PlayMode::Web) && useManifest("1") && download());
    EXPECT_EQ(textOf(kHero), "hero");
    EXPECT_THAT(load(kModule)->error(), HasSubstr("no decryption service"));
}

TEST_F(PackageUpdateTest, TheOfflineModeKnowsOnlyWhatIsBuiltIn) {
    EXPECT_FALSE(launch(PlayMode::Offline));
    EXPECT_FALSE(useManifest("1"));
    source.installAsBuiltIn();
    source.build("2");

    ASSERT_TRUE(launch(PlayMode::Offline));
    const auto version = package->requestVersionAsync(20);
    ASSERT_TRUE(finish(version));
    EXPECT_EQ(version->packageVersion(), "1");
    EXPECT_FALSE(useManifest("2"));
    EXPECT_TRUE(AssetPackages::isAuthenticated(*load(kModule)->asset()));
    EXPECT_THAT(server.takePaths(), IsEmpty());
}

TEST_F(PackageUpdateTest, WorkBeyondTheTimeSliceWaitsForTheNextFrame) {
    int steps = 0;
    for (int index = 0; index < 3; ++index) {
        std::ignore = AsyncOperation::defer([&] {
            ++steps;
            engine.monotonicSeconds += 0.006;
        });
    }
    engine.step();
    EXPECT_EQ(steps, 2);
    engine.step();
    EXPECT_EQ(steps, 3);
}

} // namespace
} // namespace zel
