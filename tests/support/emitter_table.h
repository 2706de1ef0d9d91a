#pragma once

#include "sample/battle/skills/defender_skill.h"

#include <optional>
#include <string_view>
#include <vector>

/// Every emitter that makes an effect, with what it is expected to make.

namespace zel::test {

enum class Starts : std::uint8_t { AtOwner, AtTrigger, AtTarget, Elsewhere };
enum class Ends : std::uint8_t { AfterWaves, WhenAllAreOver, WhenItStopsHitting, WithOwner };

/// One of the two routines is set. `kind` is the class of its effect, without the "Affect".
struct Emitter {
    const char* name;
    sample::DefenderSkill::CastEmitter onCast;
    sample::DefenderSkill::TriggerEmitter onTrigger;
    std::string_view kind;
    std::string_view layer;
    Starts starts;
    std::vector<int> shotsPerBeat; ///< With two waves of two, a quarter of a second apart.
    Ends ends;
    std::string_view timing;
    std::optional<float> endTime{};
};

[[nodiscard]] std::vector<Emitter> allEmitters();

} // namespace zel::test
