#pragma once

#include "zel/battle/core/fwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zel {

/// What is shown in place of a hit's number.
enum class StatusWord : std::uint8_t { Immune, Dodge, Block };

/// The first that applies, in the order above.
[[nodiscard]] std::optional<StatusWord> statusWordOf(const DamageData& request,
                                                     const TakeDamageData& outcome);

/// In the player's present language.
[[nodiscard]] std::string textOf(StatusWord word);

} // namespace zel
