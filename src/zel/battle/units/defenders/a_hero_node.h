#pragma once

#include "zel/battle/units/attributer.h"

namespace zel {

/// The base of the logic module's hero.
class AHeroNode : public Attributer {
public:
    [[nodiscard]] virtual int getHeroId() const = 0;
};

} // namespace zel
