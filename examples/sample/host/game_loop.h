#pragma once

namespace zel {
class Engine;
namespace desktop {
class Window;
}
} // namespace zel

/// The two ways to drive an engine whose launch has begun. `seconds` count from `gameStart`.

namespace zel::sample {

/// In real time and with sound, until the time is up, the window is closed or Ctrl-C is pressed.
void playInWindow(Engine& engine, desktop::Window& window, double seconds);

/// In fixed steps, as fast as it goes. Time stands still until `gameStart`, so the length of the
/// download changes nothing. Only the last frame is drawn, and only if there is a window for it.
/// Throws `IoError` when the launch fails.
void playInSteps(Engine& engine, desktop::Window* window, double seconds);

} // namespace zel::sample
