#pragma once

namespace zel {

class ResourcePackage;

/// The package that the launch brings up to date and takes the module from.
[[nodiscard]] ResourcePackage& gamePackage();

} // namespace zel
