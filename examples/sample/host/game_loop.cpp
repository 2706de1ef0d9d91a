/*
 * Steps the engine until its time is used up, either at the pace of the real clock or in equal
 * steps of 1/60 second. Neither way counts the launch: the real-time loop adds to its played time
 * only after the hand-over, and the stepped one first runs the launch with steps of zero length.
 */
#include "sample/host/game_loop.h"

#include "zel/desktop/sound_output.h"
#include "zel/desktop/window.h"
#include "zel/launch/launcher.h"
#include "zel/launch/screen/start_scene.h"
#include "zel/launch/screen/version_tip_dlg.h"
#include "zel/platform/engine/engine.h"
#include "zel/platform/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <thread>

namespace zel::sample {
namespace {

constexpr int kStepsPerSecond = 60;
constexpr double kLongestFrameSeconds = 0.1; ///< After a stall the game slows, and does not jump.
constexpr double kNetworkPollSeconds = 0.001;
constexpr double kLaunchTimeoutSeconds = 120.0;

// The signal handler only sets this flag, and the loop turns it into a quit request at the end of
// a frame.
volatile std::sig_atomic_t isInterrupted = 0;

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

/// A launch that fails asks the player whether to try again.
bool isAskingThePlayer() {
    const Ref<StartScene> screen = StartScene::Instance();
    return screen && screen->tipDlg()->sceneObject().activeSelf();
}

void launchWithoutTime(Engine& engine) {
    // Reads the system clock, because `playInSteps` has already frozen the engine's own at 0, and
    // a deadline on that one would not come.
    const double deadline = Host::systemMonotonicSeconds() + kLaunchTimeoutSeconds;
    while (!Launcher::hasHandedOver()) {
        sleepFor(kNetworkPollSeconds);
        engine.step(0.0F);
        if (isAskingThePlayer() || Host::systemMonotonicSeconds() > deadline) {
            throw IoError("The launch did not reach the game.");
        }
    }
}

} // namespace

void playInWindow(Engine& engine, desktop::Window& window, double seconds) {
    desktop::SoundOutput sound;
    window.attach();
    std::signal(SIGINT, [](int) { isInterrupted = 1; });

    double played = 0.0;
    double lastFrame = Host::systemMonotonicSeconds();
    while (!engine.host().isQuitRequested && (played < seconds || !Launcher::hasHandedOver())) {
        // A late frame makes this negative, and the sleep then returns at once.
        sleepFor(lastFrame + 1.0 / engine.host().targetFrameRate - Host::systemMonotonicSeconds());
        const double now = Host::systemMonotonicSeconds();
        // With the last frame at 5.0 and now at 5.25, 0.25 seconds have passed but only 0.1 are
        // played.
        const double delta = std::min(now - std::exchange(lastFrame, now), kLongestFrameSeconds);
        played += Launcher::hasHandedOver() ? delta : 0.0;

        window.pumpEvents();
        engine.step(static_cast<float>(delta));
        sound.update();
        window.present();
        engine.host().isQuitRequested |= isInterrupted != 0;
    }
}

void playInSteps(Engine& engine, desktop::Window* window, double seconds) {
    // Work that is rationed by a stopwatch must not depend on the speed of this machine.
    engine.host().monotonicSeconds = [] { return 0.0; };
    launchWithoutTime(engine);

    // Rounded to whole steps: 0.5 seconds make 30. Counting down makes the last step easy to tell,
    // as `left` is then 1.
    for (double left = std::round(seconds * kStepsPerSecond); left > 0.0; --left) {
        if (left == 1.0 && window != nullptr) {
            window->attach();
        }
        engine.step(1.0F / kStepsPerSecond);
    }
}

} // namespace zel::sample
