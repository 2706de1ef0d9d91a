// An update is killed, or finds the disk full, at each of its changes to the disk in turn.

#include "zel/platform/packages/package_store.h"
#include "zel/platform/storage/folders.h"
#include "zel/platform/storage/paths.h"
#include "zel/platform/storage/settings_store.h"

#include "launch/disk_watch.h"
#include "launch/module_launch_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace zel::test {
namespace {

using namespace testing;

constexpr const char* kNewVersion = "1.2.0.12";
constexpr const char* kNewManifest = "ZelABPackage_1.2.0.12.json";

class InterruptedUpdateTest : public LaunchTest, public WithParamInterface<Mishap> {
protected:
    InterruptedUpdateTest() {
        shrinkPictures();
        SettingsStore::setInt("LanguagePrefs", 6);
    }

    /// Decoding them would take most of each launch's time.
    void shrinkPictures() {
        const std::string folder = engine.host().builtInDataPath + "/Launcher/";
        const Bytes smallest = files::read(folder + "panel.png");
        for (const std::string& name : files::namesIn(folder)) {
            if (name.ends_with(".png")) {
                files::writeAtomically(folder + name, smallest);
            }
        }
    }

    /// Every attempt at the update will begin with the device as it is now.
    void publishNewVersion() {
        FileUtils::CopyFolder(persistentFolder, beforeUpdate.path());
        addModule("news");
        package.build(kNewVersion);
        announce(2, 12);
        newBundles = {package.bundleOf(kModulePath).fileName(),
                      package.bundleOf("Assets/Game/secret.bytes").fileName()};
    }

    void rewind() {
        folders::remove(persistentFolder);
        FileUtils::CopyFolder(beforeUpdate.path(), persistentFolder);
        restart();
    }

    std::vector<DiskStep> stepsOfAnUpdate() {
        rewind();
        const DiskWatch watch(persistentFolder);
        EXPECT_TRUE(launch());
        return watch.steps();
    }

    /// Whatever fails, the player gets either the game or a dialog.
    void updateUntil(const DiskStep& step) {
        DiskWatch watch(persistentFolder);
        watch.wreck(step, GetParam());
        launch();
        EXPECT_THAT(watch.steps(), Contains(step));
    }

    /// The server's threads stay behind in this process, and answer the child.
    void killUpdateAt(const DiskStep& step) {
        constexpr unsigned kPatienceSeconds = 60;
        const pid_t child = fork();
        if (child == 0) {
            alarm(kPatienceSeconds);
            updateUntil(step);
            _exit(0);
        }
        int status = 0;
        ASSERT_TRUE(child > 0 && waitpid(child, &status, 0) == child);
        EXPECT_PRED1(KilledBySignal(SIGKILL), status);
    }

    /// The cached files that equal their namesakes on the server.
    std::vector<std::string> soundFiles() const {
        std::vector<std::string> names = files::namesIn(cacheFolder);
        std::erase_if(names, [&](const std::string& name) {
            return files::tryRead(paths::join(package.outputFolder(), name)) !=
                   files::read(paths::join(cacheFolder, name));
        });
        return names;
    }

    void expectRecovery() {
        const std::vector<std::string> kept = soundFiles();
        restart();
        const DiskWatch watch(persistentFolder);
        ASSERT_TRUE(launch()) << PrintToString(engine.errors());
        EXPECT_THAT(said, ElementsAre("gameStart", "news", "hi"));
        EXPECT_THAT(engine.errors(), IsEmpty());

        for (const std::string& name : newBundles) {
            const bool isFetched = std::ranges::count(watch.steps(), DiskStep{"open", name}) > 0;
            EXPECT_EQ(isFetched, std::ranges::count(kept, name) == 0) << name;
        }
        EXPECT_THAT(files::namesIn(cacheFolder),
                    AllOf(Eq(soundFiles()), IsSupersetOf(newBundles), Contains(kNewManifest)));
        EXPECT_THAT(files::namesIn(persistentFolder), ElementsAre("settings.json"));
        EXPECT_EQ(SettingsStore::getString(kStoredVersion), kNewVersion);
        EXPECT_EQ(SettingsStore::getInt("LanguagePrefs"), 6);
    }

    void interruptAtEach(const std::vector<DiskStep>& steps) {
        for (const DiskStep& step : steps) {
            SCOPED_TRACE(step);
            rewind();
            if (GetParam() == Mishap::Killed) {
                killUpdateAt(step);
            } else {
                updateUntil(step);
                EXPECT_EQ(files::namesIn(cacheFolder), soundFiles());
            }
            expectRecovery();
        }
    }

    const std::string persistentFolder = engine.host().persistentDataPath;
    const std::string cacheFolder = PackageStore::cacheFolder("ZelABPackage");
    const TempFolder beforeUpdate;
    std::vector<std::string> newBundles;
};

TEST_P(InterruptedUpdateTest, TheNextStartEntersTheNewModuleWithASoundCache) {
    package.build();
    ASSERT_TRUE(launch());
    publishNewVersion();
    const std::vector<DiskStep> steps = stepsOfAnUpdate();

    // Were the library to write by some other means, the watch would miss steps without a word.
    for (const char* const file : {"settings.json", kNewManifest, newBundles[0].c_str()}) {
        ASSERT_THAT(steps, IsSupersetOf({DiskStep{"write", file}, DiskStep{"rename", file}}));
    }
    ASSERT_THAT(steps, Contains(DiskStep{"remove", "ZelABPackage_1.2.0.11.json"}));
    interruptAtEach(steps);
}

/// Of a first install's steps, only the making of the cache's folders is new.
TEST_P(InterruptedUpdateTest, AFirstInstallRecoversToo) {
    publishNewVersion();
    interruptAtEach({{"mkdir", "packages"}, {"mkdir", "ZelABPackage"}, {"write", newBundles[0]}});
}

INSTANTIATE_TEST_SUITE_P(EachStep, InterruptedUpdateTest, Values(Mishap::Killed, Mishap::DiskFull));

} // namespace
} // namespace zel::test
