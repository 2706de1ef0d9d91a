#pragma once

namespace zel::desktop {

/// Keeps the graphics driver's libraries, once they are loaded, until the process ends.
///
/// SDL unloads them with its last window. They do not free their global tables then, so every
/// window would leak them anew.
void keepDriverLoaded();

} // namespace zel::desktop
