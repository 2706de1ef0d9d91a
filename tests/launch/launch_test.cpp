// The whole road, from the shipped scene to a separately compiled module, over real sockets.

#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/modules/assembly_constants.h"
#include "zel/launch/modules/assembly_loader.h"
#include "zel/launch/procedures/passing_procedures.h"
#include "zel/launch/procedures/procedure_check_version.h"
#include "zel/launch/procedures/procedure_init_package.h"
#include "zel/launch/procedures/procedure_load_assembly.h"
#include "zel/launch/procedures/procedure_update_resources.h"
#include "zel/platform/framework/base_component.h"
#include "zel/platform/modules/dynamic_decryptor.h"
#include "zel/platform/modules/hot_update_runtime.h"
#include "zel/platform/net/web_request.h"
#include "zel/platform/packages/asset_packages.h"
#include "zel/platform/packages/package_store.h"
#include "zel/platform/packages/resource_package.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/product/resource_constant.h"
#include "zel/product/version.h"
#include "zel/product/version_util.h"

#include "launch/module_launch_fixture.h"
#include "module/module_events.h"
#include "support/loopback_server.h"
#include "support/memory_resources.h"
#include "support/tables/table_bridge.h"
#include "support/test_tables.h"

namespace zel::test {
namespace {

using namespace testing;

TEST_F(LaunchTest, AColdStartEntersTheModuleAndTheNextDownloadsNothing) {
    announce(2, 12);
    const std::size_t bundleCount = package.build("1.2.0.12").bundles().size();
    ASSERT_TRUE(launch()) << PrintToString(engine.errors());

    const std::vector<LoopbackServer::Request> requests = server.takeRequests();
    // One version check, one request for the new manifest and one for each bundle. A bundle
    // fetched twice, or a second check, would change the sum.
    ASSERT_EQ(requests.size(), 2 + bundleCount);
    EXPECT_THAT(requests[0], FieldsAre("POST", kCheckPath, "application/json",
                                       R"({"deviceId":"device-1","platformType":1,"androidId":"",)"
                                       R"("imeiOrIdfa":"","clientVersion":"1.2.0.11","channel":"",)"
                                       R"("clientSha1":"","mac":"Phone 9"})"));
    EXPECT_THAT(requests[1].path, AllOf(StartsWith("/ANDROID/1.2/"), HasSubstr("1.2.0.12")));
    // The second word was encrypted with the module's key and the third comes from the Herald
    // prefab, so this list shows that code, key and assets all arrived, in this order.
    EXPECT_THAT(said, ElementsAre("gameStart", "psst", "hi"));
    EXPECT_THAT(engine.errors(), IsEmpty());
    EXPECT_THAT(
        infos(),
        IsSupersetOf(
            {kModuleWasMapped, "Updatable resource mode detected.",
             "[CheckVersion] local:1.2.0.11, server:1.2.0.12, decision:UseServer, chosen:1.2.0.12",
             "Load hotfix assembly success: HotModules, Version=1.0"}));
    EXPECT_THAT(infos(), Contains(StartsWith("Load AOT assembly success: ")).Times(15));
    EXPECT_EQ(label("lblVersion"), "V1.2.0.12");
    EXPECT_EQ(label("loadingBar/lblProgress"), "100%");
    EXPECT_EQ(ResourceConstant::CurrentGameVersion(), "1.2.0.12");
    EXPECT_EQ(Version::loadedAssemblyProcessId(), VersionUtil::getProcessId());

    restart();
    ASSERT_TRUE(launch());
    EXPECT_THAT(server.takeRequests(),
                ElementsAre(Field(&LoopbackServer::Request::body, HasSubstr("1.2.0.12"))));
    EXPECT_THAT(said, ElementsAre("gameStart", "psst", "hi"));
    EXPECT_FALSE(machine().hasData("UpdateDownloadCompleted"));
}

// Data crosses in both directions here: the module reads a table of the host, answers the host's
// events, takes loosely typed arguments and throws errors that the host catches by type.
TEST_F(LaunchTest, TablesEventsArgumentsAndErrorsCrossTheModuleBoundary) {
    package.build();
    ASSERT_TRUE(launch());
    // Drops the words of the launch itself, so that the list below holds only the answers to the
    // two events.
    said.clear();

    TestTables tables;
    // The table has a row for id 7 alone, which is why the module answers True for 7 and False for
    // 8.
    const TableBridge bridge(&tables.skill("id: 7"));
    EventMgr::Instance().dispatchEvent(SkillAsked{7});
    EventMgr::Instance().dispatchEvent(SkillAsked{8});
    EXPECT_THAT(said, ElementsAre("skill 7: True", "skill 8: False"));

    const auto refuse = [](const AnyList& arguments) {
        VersionUtil::callAssemblyMethod("HotModules", "GameMgr", "refuse", arguments);
    };
    // The arguments "no" and 3 reach the module intact and come back joined as "no x3". One
    // argument too few gives an ArgumentError, and the same two in the wrong order give an
    // InvalidCastError.
    EXPECT_THAT([&] { refuse({"no", 3}); }, ThrowsMessage<NotSupportedError>(StrEq("no x3")));
    EXPECT_THROW(refuse({"no"}), ArgumentError);
    EXPECT_THROW(refuse({3, "no"}), InvalidCastError);
}

// The added scene takes the place of the launcher's scene. StartScene goes away with the old one,
// while the framework's components and the log viewer have to survive the change.
TEST_F(LaunchTest, TheFrameworkOutlivesTheLauncherSceneThatTheModuleReplaces) {
    package.add("Assets/Game/Main.scene", R"({"objects": [{"name": "Menu"}]})").build();
    ASSERT_TRUE(launch());
    EXPECT_TRUE(SceneObject::find("Menu"));
    EXPECT_FALSE(StartScene::Instance());
    EXPECT_TRUE(Version::logViewer());
    // Each reference is turned into a bool, since a reference to a destroyed object reads as
    // false. Sound is checked apart, as it is the one that must be absent.
    const bool found[] = {bool(GameMainEntry::Base()),       bool(GameMainEntry::Debugger()),
                          bool(GameMainEntry::Download()),   bool(GameMainEntry::Entity()),
                          bool(GameMainEntry::Event()),      bool(GameMainEntry::FileSystem()),
                          bool(GameMainEntry::Fsm()),        bool(GameMainEntry::Network()),
                          bool(GameMainEntry::ObjectPool()), bool(GameMainEntry::Procedure()),
                          bool(GameMainEntry::Resource()),   bool(GameMainEntry::Scene()),
                          bool(GameMainEntry::Setting())};
    EXPECT_THAT(found, Each(true));
    EXPECT_FALSE(GameMainEntry::Sound());
    EXPECT_THAT(engine.errors(), IsEmpty());
}

TEST_F(LaunchTest, AMissingModuleTypeOrMethodShowsATipThatQuits) {
    package.build();
    ASSERT_TRUE(launch());
    // A wrong assembly and a wrong type give the same message, and only a wrong method has one of
    // its own.
    const std::vector<std::array<const char*, 4>> cases{
        {"Other", "GameMgr", "gameStart", "HotfixEntry type not found."},
        {"HotModules", "Other", "gameStart", "HotfixEntry type not found."},
        {"HotModules", "GameMgr", "other", "gameStart method not found."}};
    for (const auto& [assembly, type, method, message] : cases) {
        // Cleared in each round, so that the quit request seen at the end comes from this round's
        // button and not from the one before.
        engine.host().isQuitRequested = false;
        VersionUtil::callAssemblyMethod(assembly, type, method, {});
        EXPECT_EQ(engine.errors().back(), message);
        EXPECT_EQ(dialog().lblMsg->text(), message);
        // With the cancel button hidden, quitting is the only choice the player gets.
        EXPECT_FALSE(dialog().btnCancel->activeSelf());
        press(dialog().btnSure);
        EXPECT_TRUE(engine.host().isQuitRequested);
    }
}

// FlippedBit damages one bit in the middle of the bundle file. MarkedPlain and Renamed both pass
// the asset off as a plain one, the first under its bundle's own name and the second under the
// name art.bundle.
enum class Forgery : std::uint8_t { FlippedBit, MarkedPlain, Renamed };

// The parameters are the path of the asset to forge and the way to forge it.
class ForgedLaunchTest : public LaunchTest,
                         public WithParamInterface<std::tuple<const char*, Forgery>> {};

TEST_P(ForgedLaunchTest, NothingForgedIsUsedAndThePopupShows) {
    const auto [path, forgery] = GetParam();
    package.build();
    // The forging follows the build because it alters what the build has put out, and a later
    // build would write honest files again.
    if (forgery == Forgery::FlippedBit) {
        package.forge(path, [](BundleInfo&, Bytes& file) { file[file.size() / 2] ^= 1U; });
    } else {
        package.forgeAsPlain(path, forgery == Forgery::Renamed ? "art.bundle"
                                                               : package.bundleOf(path).name);
    }
    ASSERT_FALSE(launch());
    expectDialog("/pre/error/error", "/pre/error/load_assembly");
    ASSERT_FALSE(confirm()) << "a retry must not find the asset in a pool";

    EXPECT_THAT(said, IsEmpty());
    // Holds for all the forged assets, not just for the key: when any one of the three is bad, no
    // decryptor is left installed.
    EXPECT_EQ(DynamicDecryptor::findDefault(), nullptr);
    // These comparisons are between addresses, not texts. They work because the suite's values are
    // copied from the same constants; a path spelled out again in the suite might match neither
    // branch.
    if (path == kModulePath) {
        EXPECT_FALSE(AssemblyLoader::LoadAllHotfixAssembly());
        EXPECT_THAT(infos(), Not(Contains(kModuleWasMapped)));
    } else if (path == kMetadataPath) {
        EXPECT_FALSE(AssemblyLoader::LoadAllMetadataForAOTAssembly());
    }
    press(dialog().btnCancel);
    EXPECT_TRUE(engine.host().isQuitRequested);
}

// Three assets times three forgeries make nine tests.
INSTANTIATE_TEST_SUITE_P(EachAsset, ForgedLaunchTest,
                         Combine(Values(kModulePath, kMetadataPath, kKeyPath),
                                 Values(Forgery::FlippedBit, Forgery::MarkedPlain,
                                        Forgery::Renamed)));

TEST_F(LaunchTest, ABadManifestIsForgottenOnceTheServerIsHonestAgain) {
    // In turn: the module is offered as plain, the module's bundle lists no assets, and the key's
    // bundle grows by one byte before its file is removed from the output folder.
    const std::vector<Action<>> forgeries{
        [&] { package.forgeAsPlain(kModulePath, "art.bundle"); },
        [&] { package.forge(kModulePath, [](BundleInfo& bundle, Bytes&) { bundle.assets = {}; }); },
        [&] {
            package.forge(kKeyPath, [](BundleInfo&, Bytes& file) { file.push_back(0); });
            files::remove(package.outputFolder() + '/' + package.bundleOf(kKeyPath).fileName());
        }};
    int resource = 11;
    for (const Action<>& forge : forgeries) {
        const std::string version = formatText("1.2.0.{0}", ++resource);
        announce(2, resource);
        package.build(version);
        forge();
        restart();
        ASSERT_FALSE(launch()) << version;

        package.build(version);
        // The honest build has the same version as the forged one, so this launch succeeds only if
        // nothing of the bad manifest is still believed.
        restart();
        ASSERT_TRUE(launch()) << version;
    }
}

// The hotfix modules and the AOT metadata are two groups. The first half breaks the module and the
// second half breaks one metadata file, and each retry must leave the other group alone.
TEST_F(LaunchTest, ARetryLoadsOnlyTheGroupThatFailed) {
    package.add(kModulePath, "no machine code").build();
    ASSERT_FALSE(launch());
    EXPECT_THAT(engine.errors(),
                ElementsAre(StartsWith(
                    formatText("Load hotfix assembly failed: {0}  ErrorMessage", kModulePath))));
    // The log is emptied before the retry, so the counts below leave out the first attempt.
    engine.clearLog();
    ASSERT_FALSE(confirm());
    // The single start is the broken module's. The metadata had loaded at the first attempt and is
    // not started again.
    EXPECT_THAT(infos(), Contains(StartsWith("Start to load ")).Times(1));

    package.add(kModulePath, asText(freshModule()))
        .add(kMetadataPath, R"({"name": "Tweens", "interfaceVersion": 0})")
        .build("1.2.0.12");
    announce(2, 12);
    restart();
    ASSERT_FALSE(launch());
    EXPECT_THAT(engine.errors(),
                ElementsAre(formatText("Load AOT assembly failed: {0}, err: InterfaceMismatch",
                                       kMetadataPath)));
    engine.clearLog();
    ASSERT_FALSE(confirm());
    // A retry takes the whole group: one of the 15 metadata files is bad, yet all 15 are started
    // again, while the module that loaded well is not.
    EXPECT_THAT(infos(), Contains(StartsWith("Start to load AOT")).Times(15));
    EXPECT_THAT(infos(), Not(Contains(StartsWith("Start to load hotfix"))));
}

TEST_F(LaunchTest, AMissingKeyOpensThePopupAndALaterRetryEntersTheModule) {
    // The key is read before its file is removed, because the repaired build further down has to
    // carry the same bytes; the module was encrypted with them.
    const std::string keyFile = package.assetsFolder() + "/Script/Config/ZelDynamicSecretKey.bytes";
    const Bytes key = files::read(keyFile);
    files::remove(keyFile);
    package.build();
    ASSERT_FALSE(launch());
    expectDialog("/pre/error/error", "/pre/error/load_assembly");

    // The repaired version arrives while the popup is up.
    package.add(kKeyPath, asText(key)).build("1.2.0.12");
    // Manifest and bundles are brought up to date by hand, without the launcher's procedures. The
    // retry then finds the key through the new manifest, with no restart and no further version
    // check.
    AssetPackages::package().updateManifestAsync("1.2.0.12", 20);
    ASSERT_TRUE(
        stepNetworkUntil(engine, [] { return AssetPackages::package().version() == "1.2.0.12"; }));
    const auto download = AssetPackages::package().createDownloader({});
    download->begin();
    ASSERT_TRUE(stepNetworkUntil(engine, [&] { return download->isDone(); }));
    ASSERT_TRUE(confirm());
    EXPECT_THAT(said, ElementsAre("gameStart", "psst", "hi"));
}

TEST_F(LaunchTest, ALaterUpdateAsksForARestartAndNeverEntersTheModuleTwice) {
    package.build();
    ASSERT_TRUE(launch());
    // With the flag gone, entering the load state again is silent. The count at the end of the
    // test shows that it does not start the module a second time either.
    machine().removeData("UpdateDownloadCompleted");
    machine().changeState<ProcedureLoadAssembly>();
    engine.stepFrames(3);
    EXPECT_FALSE(isDialogShown());

    package.add("Assets/Art/new.txt", "new").build("1.2.0.12");
    announce(2, 12);
    machine().changeState<ProcedureCheckVersion>();
    ASSERT_FALSE(settle());
    expectDialog("/pre/title/info", "/pre/content/update_finish");
    press(dialog().btnSure);
    EXPECT_TRUE(engine.host().isQuitRequested);
    // The list was not cleared in this test, so the count covers the first launch and both later
    // passes.
    EXPECT_THAT(said, Contains("gameStart").Times(1));
}

TEST_F(LaunchTest, AServerLostInMidDownloadAsksInThePlayersLanguageAndConfirmFetchesTheRest) {
    // Has to be stored before the launch, which reads it to choose the language. The value 6 gives
    // the Japanese texts expected below.
    SettingsStore::setInt("LanguagePrefs", 6);
    const PackageManifest& manifest = package.build();
    // Mobile data makes the launch stop at its question, after the manifest and before the first
    // bundle. That is the moment to arrange the server's failure, so that it strikes among the
    // bundles.
    engine.host().reachability = NetworkReachability::MobileCarrier;
    ASSERT_FALSE(launch());
    engine.host().reachability = NetworkReachability::LocalAreaNetwork;
    server.breakAfter(2);
    ASSERT_FALSE(confirm());
    EXPECT_EQ(dialog().lblMsg->text(), "ダウンロードに失敗しました。再試行しますか？");
    EXPECT_THAT(label("loadingBar/Msg"),
                MatchesRegex("ダウンロード中 [0-9]+\\.[0-9]{2}MB / [0-9]+\\.[0-9]{2}MB"));
    EXPECT_THAT(engine.errors(), ElementsAre(StartsWith("Failed to download file :ZelABPackage, "),
                                             StartsWith("Download resources failed, ")));

    // The cache folder tells which bundles did not arrive. Their served paths are what the retry
    // is expected to ask for.
    std::vector<std::string> missing;
    for (const BundleInfo& bundle : manifest.bundles()) {
        if (!files::exists(PackageStore::cacheFolder("ZelABPackage") + "/" + bundle.fileName())) {
            missing.push_back(TestPackage::servedPath(bundle.fileName()));
        }
    }
    // Some bundles must be missing and some present; with all or none missing, the comparison at
    // the end would not show that the download was resumed.
    EXPECT_THAT(missing, SizeIs(AllOf(Gt(0), Lt(manifest.bundles().size()))));
    server.recover();
    // Forgets the requests made before the break, so that only those of the retry are compared.
    server.takeRequests();
    ASSERT_TRUE(confirm());
    EXPECT_THAT(takeBundlePaths(), UnorderedElementsAreArray(missing));
}

TEST_F(LaunchTest, OnMobileDataNothingIsDownloadedUnasked) {
    std::int64_t bytes = 0;
    for (const BundleInfo& bundle : package.build().bundles()) {
        bytes += bundle.size;
    }
    // The size is given in units of 1048576 bytes with two decimals: 1572864 bytes would read as
    // 1.50.
    const std::string megabytes = toText(static_cast<double>(bytes) / 1048576.0, "F2");
    engine.host().reachability = NetworkReachability::MobileCarrier;
    ASSERT_FALSE(launch());
    EXPECT_EQ(dialog().lblMsg->text(),
              "You are on mobile data. Download " + megabytes + " MB now?");
    // Leaves a second in which a download begun without consent would reach the server.
    engine.stepSeconds(1.0F);
    EXPECT_THAT(takeBundlePaths(), IsEmpty());

    // The network is still mobile, so it is the player's answer and not a better connection that
    // lets the download go on.
    EXPECT_TRUE(confirm());
}

TEST_F(LaunchTest, LeavingTheDownloadCancelsItWithoutAStalePopup) {
    package.build();
    const std::string slowPath = TestPackage::servedPath(package.bundleOf(kModulePath).fileName());
    // The module's bundle never comes to an end, which holds the launcher in the middle of its
    // download.
    server.answer(slowPath, {.body = "never whole", .stalls = true});
    // Started directly, because launch() would wait for a handover or a dialog, and neither comes
    // while the server stalls.
    Launcher::start();
    bool isAskedFor = false;
    ASSERT_TRUE(stepNetworkUntil(engine, [&] {
        // takePaths() hands over each path once, so the sighting has to be remembered; a later
        // look would find the list without it.
        isAskedFor = isAskedFor || std::ranges::count(server.takePaths(), slowPath) > 0;
        return isAskedFor;
    }));

    server.stopAnswering(slowPath);
    // Entering the same state again leaves it first, which drops the stalled download and begins a
    // new one that the server now answers.
    machine().changeState<ProcedureUpdateResources>();
    ASSERT_TRUE(settle());
    // Gives a late failure of the abandoned download three seconds to show itself as a popup or an
    // error.
    engine.stepSeconds(3.0F);
    EXPECT_FALSE(isDialogShown());
    EXPECT_THAT(engine.errors(), IsEmpty());
}

// One launch is led through its failures in order: no network, useless answers, an error code and
// a missing manifest. Each confirm() repeats the failed step and runs into the next failure.
TEST_F(LaunchTest, EachFailedStepOffersARetryOfItself) {
    const auto expectFailure = [&](std::string_view messageKey, const std::string& logged) {
        expectDialog("/pre/title/warning", messageKey);
        EXPECT_THAT(engine.errors(), Contains(StartsWith(logged)));
        // Clearing the log keeps one step's error from satisfying the check of the next.
        engine.clearLog();
    };
    engine.host().reachability = NetworkReachability::NotReachable;
    ASSERT_FALSE(launch());
    expectFailure("/pre/error/network", "Check version failed, Network is not reachable.");
    // Without a network the check gives up before it sends anything.
    EXPECT_THAT(server.takePaths(), IsEmpty());
    engine.host().reachability = NetworkReachability::LocalAreaNetwork;

    // A server error, a page that is not JSON, a bare null and 2 MiB of spaces before an empty
    // object all count as a failed link. The last is well-formed JSON, so its length is what sets
    // it apart.
    for (const LoopbackServer::Reply& reply : {LoopbackServer::Reply{.body = "{}", .status = 500},
                                               {.body = "<html>"},
                                               {.body = "null"},
                                               {.body = std::string(2 << 20, ' ') + "{}"}}) {
        server.answer(kCheckPath, reply);
        ASSERT_FALSE(confirm());
        expectFailure("/pre/error/link_fail",
                      "Check version failed, Failed to connect to the server.");
    }

    server.answer(kCheckPath, {.body = R"({"code": 7})"});
    ASSERT_FALSE(confirm());
    expectFailure("/pre/error/check_version", "Check version failed, Error code: 7");

    // No version reads as 0.0.0.0, so the local one wins; it is stored before it is fetched.
    server.answer(kCheckPath, {.body = R"({"code": 0})"});
    ASSERT_FALSE(confirm());
    expectFailure("/pre/error/update_manifest", "Update manifest failed, ");
    EXPECT_EQ(SettingsStore::getString(kStoredVersion), "1.2.0.11");

    package.build();
    server.takeRequests();
    ASSERT_TRUE(confirm());
    // The retry takes up the manifest again with the version already stored, and does not go back
    // to the version check.
    EXPECT_THAT(server.takePaths(), Not(Contains(kCheckPath)));
}

TEST_F(LaunchTest, AnUntrustedCertificateIsRefused) {
    // The server has a good answer ready, so the certificate alone stands between the client and a
    // launch.
    LoopbackServer secure(LoopbackServer::Security::SelfSigned);
    secure.answer(kCheckPath, {.body = R"({"code": 0})"});
    ProductSettings::current().set(ProductSetting::DeployServerUrl, secure.url());
    package.build();
    package.serveFrom(secure);
    ASSERT_FALSE(launch());
    expectDialog("/pre/title/warning", "/pre/error/link_fail");
    // The connection fails before a request is sent, so the server has seen no path at all.
    EXPECT_THAT(secure.takePaths(), IsEmpty());

    // Once the certificate is trusted, the same server and the same popup lead to a complete
    // launch.
    WebRequest::trustOnly(secure.certificate());
    EXPECT_TRUE(confirm());
}

TEST_F(LaunchTest, ANewerServerForcesTheStoreAndAnUpdatedBuildLaunchesWithTheOldSettings) {
    std::string opened;
    engine.host().openUrl = [&](std::string_view address) { opened = address; };
    SettingsStore::setString(kStoredVersion, "1.2.0.15");
    // Announces 1.3, a newer minor version than the build's 1.2. Resources cannot bridge that, so
    // the player is sent to the store and the stored version stays as it was.
    announce(3, 0);
    ASSERT_FALSE(launch());
    expectDialog("/pre/update/new_version/title", "/pre/update/new_version/content");
    press(dialog().btnSure);
    EXPECT_EQ(opened, "https://store.invalid/zel");
    EXPECT_TRUE(engine.host().isQuitRequested);
    EXPECT_EQ(SettingsStore::getString(kStoredVersion), "1.2.0.15");

    // The build's version is fixed, so here it plays the update that follows a 1.1 build.
    SettingsStore::setString(kStoredVersion, "1.1.0.15");
    announce(2, 11);
    package.build();
    restart();
    EXPECT_TRUE(launch());
    EXPECT_EQ(SettingsStore::getString(kStoredVersion), "1.2.0.11");
}

TEST_F(LaunchTest, TheBuiltInPackageNeedsNoServerAndAFailedStartIsRetried) {
    useResources(ResourceType::StreamingAssets);
    ASSERT_FALSE(launch());
    expectDialog("/pre/title/warning", "/pre/error/init_package");

    package.build("1.2.0.3");
    package.installAsBuiltIn();
    ASSERT_TRUE(confirm());
    EXPECT_THAT(infos(), Contains("Start check version...").Times(1));
    EXPECT_THAT(said, ElementsAre("gameStart", "psst", "hi"));
    EXPECT_THAT(server.takePaths(), IsEmpty());
    EXPECT_EQ(SettingsStore::getString(kStoredVersion), "1.2.0.3");
}

TEST_F(LaunchTest, EditorSimulationRunsLooseFilesWithoutTheKey) {
    useResources(ResourceType::LocalFiles);
    FileUtils::CopyFolder(package.assetsFolder(), engine.host().dataPath);
    ASSERT_TRUE(launch()) << PrintToString(engine.errors());
    // The secret word is missing because no key is installed in this mode. The module and the
    // prefab work without it, straight from the copied folder.
    EXPECT_THAT(said, ElementsAre("gameStart", "hi"));
    EXPECT_THAT(infos(), Contains("hotfixAssemblys:HotModules; "));
}

TEST_F(LaunchTest, TheWebModeGoesOnAndAnUnknownModeStopsWithoutAPopup) {
    engine.host().reachability = NetworkReachability::NotReachable;
    // The failed launch brings the framework up and leaves it waiting at a popup, so the test can
    // drive the procedures itself.
    ASSERT_FALSE(launch());
    // No run mode gives these two, so it takes a host's own resource manager.
    const auto resources = SceneObject::create("Resources")->addComponent<MemoryResources>();
    GameMainEntry::Base()->customResourceManager(resources);
    const auto initializeIn = [&](ResourceMode mode) {
        resources->SetResourceMode(mode);
        // The popup of the failed launch is put away first, so that a dialog seen later can only
        // come from the mode under test.
        dialog().sceneObject().setActive(false);
        engine.clearLog();
        machine().changeState<ProcedureInitPackage>();
        engine.stepFrames(2);
    };

    initializeIn(ResourceMode::Web);
    EXPECT_THAT(infos(), Contains("Updatable WebGL mode detected."));
    EXPECT_TRUE(machine().isIn<ProcedureCheckVersion>());

    initializeIn(ResourceMode::UpdatableWhilePlaying);
    EXPECT_THAT(engine.errors(), ElementsAre("Unknown resource mode."));
    // With an unknown mode the machine stays where it is and only the log tells why.
    EXPECT_TRUE(machine().isIn<ProcedureInitPackage>());
    EXPECT_FALSE(isDialogShown());
    EXPECT_EQ(label("loadingBar/lblProgress"), "100%");
}

TEST_F(LaunchTest, InitResourcesGoesStraightToTheBuiltInModule) {
    package.build();
    package.installAsBuiltIn();
    engine.host().reachability = NetworkReachability::NotReachable;
    ASSERT_FALSE(launch());
    dialog().sceneObject().setActive(false);

    machine().changeState<ProcedureInitResources>();
    // The state finishes its work as it is entered but changes to the next one only in the
    // following frame, hence the single step between the two checks.
    EXPECT_EQ(infos().back(), "Init resources complete.");
    EXPECT_TRUE(machine().isIn<ProcedureInitResources>());
    engine.step();
    EXPECT_TRUE(machine().isIn<ProcedureLoadAssembly>());
    ASSERT_TRUE(settle());
    EXPECT_THAT(said, Contains("gameStart"));
}

TEST_F(LaunchTest, TheEarlierLoaderGivesTheSameModuleAndLoadsItsOwnList) {
    package.build();
    ASSERT_TRUE(launch());
    engine.clearLog();
    EXPECT_TRUE(AssemblyLoader::LoadAllHotfixAssembly());
    // Loading again must not add a second copy: the list holds one assembly, the same that the
    // loader has under this name.
    EXPECT_THAT(VersionUtil::GetLocalHotfixAssemblies(),
                ElementsAre(AssemblyLoader::GetHotfixAssemblys().at("HotModules")));
    EXPECT_TRUE(AssemblyLoader::LoadAllMetadataForAOTAssembly());
    EXPECT_TRUE(AssemblyLoader::LoadAllMetadataForAOTAssembly());
    // Thirteen lines in all after two calls, so the second call succeeds without loading anything
    // again. The launch's own list has 15.
    EXPECT_THAT(infos(), Contains(StartsWith("加载AOT程序集元数据成功:")).Times(13));

    EXPECT_FALSE(AssemblyLoader::LoadHotfixAssembly("Junk", asBytes("junk")));
    EXPECT_EQ(engine.errors().back(), "加载热更程序集失败:Junk");
    EXPECT_FALSE(AssemblyLoader::LoadHotfixAssembly("Absent"));
    // Asks by the bare name and knows metadata assemblies only, so the hotfix module is not found.
    EXPECT_TRUE(AssemblyLoader::ContainsAnyAssemblyNames("Runtime.Text.Extras"));
    EXPECT_FALSE(AssemblyLoader::ContainsAnyAssemblyNames("HotModules"));
    // The constants' form asks for the whole file name of a metadata assembly.
    EXPECT_TRUE(AssemblyConstants::ContainsAnyAssemblyNames("Tweens.dll"));
    EXPECT_FALSE(AssemblyConstants::ContainsAnyAssemblyNames("Tweens.dll.bytes"));
    EXPECT_FALSE(AssemblyConstants::ContainsAnyAssemblyNames("HotModules"));
}

TEST_F(LaunchTest, EachImageIsAModuleOfItsOwn) {
    // An empty image is refused with an error. It is not mapped either, as the count of two at the
    // end shows.
    EXPECT_THROW(HotUpdateRuntime::loadAssembly({}), BadModuleError);
    const Assembly& first = HotUpdateRuntime::loadAssembly(freshModule());
    // The two images differ only in their random tails, and that is enough to make them two
    // assemblies.
    EXPECT_NE(&HotUpdateRuntime::loadAssembly(freshModule()), &first);
    EXPECT_THAT(infos(), Contains(kModuleWasMapped).Times(2));
}

} // namespace
} // namespace zel::test
