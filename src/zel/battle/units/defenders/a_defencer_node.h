#pragma once

#include "zel/battle/units/attributer.h"

namespace zel {

/// The base of the logic module's wall, which enemies attack.
class ADefencerNode : public Attributer {};

} // namespace zel
