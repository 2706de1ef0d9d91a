#pragma once

#include "zel/platform/framework/framework_component.h"
#include "zel/platform/storage/settings_store.h"

namespace zel {

/// The local settings as a part of the framework: it has the operations of `SettingsStore`.
class SettingComponent final : public FrameworkComponent, public SettingsStore {};

} // namespace zel
