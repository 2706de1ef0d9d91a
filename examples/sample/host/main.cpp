// The sample's host. It knows the launch and nothing of the battle, which is the module's.

#include "zel/base/format.h"
#include "zel/desktop/device_error.h"
#include "zel/desktop/system_fonts.h"
#include "zel/desktop/window.h"
#include "zel/launch/launcher.h"
#include "zel/platform/engine/engine.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/folders.h"
#include "zel/services/events/event_mgr.h"
#include "zel/services/log/log_util.h"

#include "sample/host/game_loop.h"
#include "sample/host/options.h"
#include "sample/host/release.h"
#include "sample/host/update_server.h"
#include "sample/score.h"

#include <unistd.h>

#include <iostream>
#include <limits>

namespace zel::sample {
namespace {

constexpr int kFailed = 1;
constexpr int kWrongUsage = 2;
constexpr double kHeadlessSeconds = 60.0;
constexpr double kOffscreenSeconds = 38.0;
constexpr int kVisibleLatencyMilliseconds = 250;

/// Holds the server's files and the device's. Each run has its own, and so downloads everything.
struct RunFolder {
    // A process id may be used again, so a folder left over from an earlier run is cleared first.
    RunFolder() { folders::remove(path); }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    ~RunFolder() { folders::tryRemove(path); }

    const std::string path = formatText("{0}/run-{1}", ZEL_SAMPLE_BUILD_FOLDER, getpid());
};

// Filled by callbacks while the game runs: the log writer counts errors, and the event listener
// keeps the latest score. It belongs to `run`, so it outlives the engine and can be read after
// `play` has returned.
struct Outcome {
    Score score;
    int errorCount = 0;
};

/// Null when nothing is to be drawn. Without a display, the run becomes a headless one that ends
/// in a screenshot.
std::unique_ptr<desktop::Window> openWindow(Options& options) {
    if (!options.isHeadless) {
        try {
            return std::make_unique<desktop::Window>(
                desktop::WindowSettings{.title = "Zel sample"});
        } catch (const desktop::DeviceError& error) {
            std::cerr << error.what() << " Playing offscreen.\n";
        }
        // Changes the caller's options, so `play` then takes the stepped path. Values given on the
        // command line stay; only missing ones are filled in, here 38 seconds and a default file.
        options.isHeadless = true;
        options.seconds = options.seconds.value_or(kOffscreenSeconds);
        if (options.screenshotFile.empty()) {
            options.screenshotFile = ZEL_SAMPLE_BUILD_FOLDER "/battle.png";
        }
    }
    // After a failed window there is a file name by now, so this returns null only for a requested
    // headless run without a screenshot.
    if (options.screenshotFile.empty()) {
        return nullptr;
    }
    return std::make_unique<desktop::Window>(desktop::WindowSettings{.isOffscreen = true});
}

Host describeDevice(const std::string& folder, std::uint64_t seed, Outcome& outcome) {
    // Holds `outcome` by reference, which must therefore live as long as the host that gets this
    // function.
    const auto writeLog = [&outcome](LogLevel level, std::string_view message) {
        // One logged error is enough to make the exit code 1, even if the run reaches its end.
        outcome.errorCount += level == LogLevel::Error ? 1 : 0;
        if (level != LogLevel::Info) {
            std::cerr << enumName(level) << ": " << message << '\n';
        }
    };
    return {.builtInDataPath = ZEL_LAUNCHER_FOLDER,
            .persistentDataPath = folder,
            .randomSeed = seed,
            .writeLog = writeLog};
}

void play(Options options, Outcome& outcome) {
    // Comes first, since it may still switch the options to headless, and the server's latency and
    // the choice of loop depend on that.
    const std::unique_ptr<desktop::Window> window = openWindow(options);
    // Declared before the engine and the server, so it is destroyed after both, and its files stay
    // as long as they run.
    const RunFolder folder;
    Engine engine(describeDevice(folder.path + "/device", options.seed, outcome));
    LogUtil::isPrint() = true;
    if (window) {
        desktop::useSystemFonts();
    }

    ProductSettings& settings = ProductSettings::current();
    // Replaces the current settings as a whole, so the server's addresses have to be set after it.
    settings = loadOrGenerateKeys(ZEL_SAMPLE_BUILD_FOLDER "/product.json");
    packRelease(folder.path + "/assets", folder.path + "/package");
    const UpdateServer server(folder.path + "/package",
                              options.isHeadless ? 0 : kVisibleLatencyMilliseconds);
    settings.set(ProductSetting::DeployServerUrl, server.url());
    settings.set(ProductSetting::DeployAssetServerUrl, server.url() + "/");
    settings.set(ProductSetting::TapCode, "000011110000");

    // Subscribed before the launch starts, so that an early score is not missed. Each new one
    // replaces the last.
    EventMgr::Instance().addEventListener<Score>(
        [&outcome](const Score& score) { outcome.score = score; });
    Launcher::start();
    if (options.isHeadless) {
        playInSteps(engine, window.get(), options.seconds.value_or(kHeadlessSeconds));
    } else {
        // The window exists here, as `openWindow` returns null only for headless options. Without
        // a given length, play goes on until something asks to quit.
        playInWindow(engine, *window, options.seconds.value_or(std::numeric_limits<double>::max()));
    }

    if (!options.screenshotFile.empty()) {
        // A file name means that there is a window, visible or offscreen.
        window->saveFrame(options.screenshotFile);
        std::cout << "The screenshot is " << folders::absolute(options.screenshotFile) << '\n';
    }
}

int run(std::span<const std::string_view> arguments) {
    try {
        const Options options = Options::parse(arguments);
        if (options.wantsHelp) {
            std::cout << files::readText(ZEL_SAMPLE_SOURCE_FOLDER "/host/usage.txt");
            return 0;
        }
        Outcome outcome;
        play(options, outcome);
        const Score& score = outcome.score;
        std::cout << formatText("frames={0} kills={1} damage={2} wall={3} hash={4:x16}\n",
                                score.frames, score.kills, score.damage, score.wall, score.hash)
                  << std::flush;
        return outcome.errorCount == 0 ? 0 : kFailed;
    } catch (const UsageError& error) {
        std::cerr << "zel-sample: " << error.what() << " Try --help.\n";
        return kWrongUsage;
    } catch (const std::exception& error) {
        std::cerr << "zel-sample: " << error.what() << '\n';
        return kFailed;
    }
}

} // namespace
} // namespace zel::sample

int main(int argc, char** argv) {
    // Skips the program's name. The `min` keeps the start within the array when `argc` is 0.
    return zel::sample::run(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
}
