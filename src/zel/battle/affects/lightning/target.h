#pragma once

#include "zel/base/ref.h"
#include "zel/battle/affects/fwd.h"
#include "zel/battle/units/fwd.h"

namespace zel {

/// What an arc starts from: the unit while it stands, else the affect. Both may be null.
struct Target {
    Life<Attributer> attributer{};
    Life<BaseAffect> affecter{};
};

} // namespace zel
