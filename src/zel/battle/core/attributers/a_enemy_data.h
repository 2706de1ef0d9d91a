#pragma once

#include "zel/battle/core/attributers/attributer_data.h"

namespace zel {

/// The base of enemy records.
class AEnemyData : public AttributerData {
public:
    [[nodiscard]] virtual int getStyleId() const = 0;

    [[nodiscard]] cfg::battle::GainSourceType holderKind() const final {
        return cfg::battle::GainSourceType::Monster;
    }
};

} // namespace zel
