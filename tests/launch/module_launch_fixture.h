#pragma once

#include "zel/base/format.h"
#include "zel/launch/entry/game_main_entry.h"
#include "zel/launch/modules/module_assets.h"
#include "zel/platform/crypto/secure_random.h"
#include "zel/platform/framework/procedures/procedure_component.h"
#include "zel/platform/modules/dynamic_decryptor.h"
#include "zel/platform/storage/files.h"
#include "zel/product/version.h"
#include "zel/services/events/event_mgr.h"

#include "launch/launch_fixture.h"
#include "module/module_events.h"
#include "support/loopback_server.h"
#include "support/test_package.h"

namespace zel::test {

inline constexpr const char* kModulePath = "Assets/Script/Assemblies/Hotfix/HotModules.dll.bytes";
inline constexpr const char* kMetadataPath = "Assets/Script/Assemblies/AOT/Tweens.dll.bytes";
inline constexpr const char* kKeyPath = "Assets/Script/Config/ZelDynamicSecretKey.bytes";
inline constexpr const char* kCheckPath = "/api/version/check";
inline constexpr const char* kStoredVersion = "ZelGamePackVersion";

/// With a tail of its own, so that no earlier test has run this module's static initialisers.
inline Bytes freshModule() {
    Bytes image = files::read(buildPath("tests/module/zel_test_module.so"));
    const Bytes tail = crypto::secureRandomBytes(16);
    // Bytes after the end of a shared object's own data belong to none of its segments, so the
    // tail changes the image's content but not its code.
    image.insert(image.end(), tail.begin(), tail.end());
    return image;
}

/// The launcher, a server, and a package with the test module that has yet to be built.
class LaunchTest : public LauncherFixture {
protected:
    LaunchTest() {
        addModule("psst");
        package.add("Assets/Game/Herald.prefab",
                    R"({"components": [{"type": "Herald", "text": "hi"}]})");
        announce(2, 11);
        connect();
    }

    /// A module of its own, with a secret that it says when it starts.
    void addModule(std::string_view secret) {
        // The same key encrypts the module's files and the secret, so the secret can be said only
        // when the key has come through the package.
        const ByteView key = asBytes("the module's key");
        ModuleAssets::write(package.assetsFolder(), freshModule(), key);
        package.add("Assets/Game/secret.bytes",
                    asText(DynamicDecryptor(key).encrypt(asBytes(secret))));
    }

    // Gives the resource version as the last number: announce(2, 12) offers 1.2.0.12. The doubled
    // braces in the pattern stand for single ones in the JSON.
    void announce(int minor, int resource) {
        server.answer(kCheckPath,
                      {.body = formatText(R"({{"code": 0, "majorVersion": 1, "minorVersion": {0},
                                                  "resVersion": {1}}})",
                                          minor, resource)});
    }

    void connect() {
        // The product's settings go in first, because the server's address then replaces the one
        // they hold.
        installProductSettings();
        package.serveFrom(server);
        ProductSettings::current().set(ProductSetting::DeployServerUrl, server.url());
        EventMgr::Instance().addEventListener<ModuleSaid>(
            [this](const ModuleSaid& event) { said.push_back(event.text); });
    }

    void restart() {
        engine.restart();
        engine.clearLog();
        server.takeRequests();
        said.clear();
        // Settings and listener do not outlast the engine's restart, so they are set up again for
        // the new run.
        connect();
    }

    /// True when the module has taken over, false when a dialog waits for the player.
    bool settle() {
        EXPECT_TRUE(
            stepNetworkUntil(engine, [] { return Launcher::hasHandedOver() || isDialogShown(); }));
        // Two more frames let a dialog that opens right after the handover still count in the
        // result.
        engine.stepFrames(2);
        return !isDialogShown();
    }

    bool launch() {
        Launcher::start();
        return settle();
    }

    bool confirm() {
        press(dialog().btnSure);
        return settle();
    }

    void useResources(ResourceType type) { Version::RunModeData() = {.ResourceMode = type}; }

    void expectDialog(std::string_view titleKey, std::string_view messageKey) {
        ASSERT_TRUE(isDialogShown());
        EXPECT_EQ(dialog().lblTitle->text(), textOf(titleKey));
        EXPECT_EQ(dialog().lblMsg->text(), textOf(messageKey));
        // Two empty texts would be equal as well, so this makes sure that the message really
        // exists.
        EXPECT_NE(dialog().lblMsg->text(), "");
    }

    std::vector<std::string> takeBundlePaths() {
        std::vector<std::string> paths = server.takePaths();
        // Paths that are not bundles are taken from the server too and lost here, so a test that
        // needs them must ask for them first.
        std::erase_if(paths, [](const std::string& path) { return !path.ends_with(".bundle"); });
        return paths;
    }

    static Fsm& machine() { return *GameMainEntry::Procedure()->machine(); }

    LoopbackServer server;
    TestPackage package;
    std::vector<std::string> said;
};

} // namespace zel::test
