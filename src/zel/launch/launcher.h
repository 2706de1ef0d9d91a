#pragma once

#include "zel/base/ref.h"
#include "zel/platform/scene/fwd.h"

#include <string_view>

namespace zel {

/// How a host starts the game; docs/launch.md has the whole road.
///
///     Engine engine(host); // Its `builtInDataPath` holds the files of assets/launcher/.
///     ProductSettings::current() = ProductSettings::fromJson(settings);
///     Launcher::start();
///     while (!engine.host().isQuitRequested) {
///         engine.step(secondsSinceLastFrame());
///     }
class Launcher {
public:
    Launcher() = delete;

    /// Below the host's folder of built-in data.
    static constexpr std::string_view kScenePath = "Launcher/launcher.scene";

    /// The scene's object that carries the application framework, and outlives the scene.
    static constexpr std::string_view kFrameworkObjectName = "Framework";

    /// Loads the launcher scene, whose procedures then run in the frames that follow. The product
    /// settings and any `OutsideServices` are in place by now. Throws `IoError` when the scene is
    /// missing, and `FormatError` when it is malformed.
    static Ref<Scene> start();

    /// True once the launch has ended and the logic module drives the game.
    [[nodiscard]] static bool hasHandedOver();
};

} // namespace zel
