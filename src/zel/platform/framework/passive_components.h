#pragma once

#include "zel/platform/framework/framework_component.h"

/// The parts of the framework that the entry component hands to the logic module, and of which the
/// library asks only that they can be found. A module derives from one to give it behaviour, and
/// the registry then finds the derived component in its place.

namespace zel {

class DebuggerComponent : public FrameworkComponent {};
class DownloadComponent : public FrameworkComponent {};
class EntityComponent : public FrameworkComponent {};
class FileSystemComponent : public FrameworkComponent {};

/// No scene has one: sound goes through `AudioMgr`.
class SoundComponent : public FrameworkComponent {};

} // namespace zel
