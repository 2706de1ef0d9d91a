#pragma once

#include "zel/battle/core/attributers/attributer_data.h"

namespace zel {

/// The base of the logic module's hero record.
class AHeroData : public AttributerData {
public:
    [[nodiscard]] virtual int getHeroId() const = 0;
    [[nodiscard]] virtual bool isHeroUnlock(int heroId) const = 0;

    [[nodiscard]] cfg::battle::GainSourceType holderKind() const final {
        return cfg::battle::GainSourceType::Hero;
    }
};

} // namespace zel
