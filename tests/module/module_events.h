#pragma once

#include <string>

/// What the test module and its host tell each other over the event bus.

namespace zel::test {

/// The module's first words in the engine log, from a static initialiser.
inline constexpr const char* kModuleWasMapped = "The test module's static initialisers ran.";

/// From the module.
struct ModuleSaid {
    std::string text;
};

/// From the host. The module looks the skill up, and says whether it has found it.
struct SkillAsked {
    int skillId = 0;
};

} // namespace zel::test
