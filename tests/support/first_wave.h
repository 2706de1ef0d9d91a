#pragma once

#include "zel/battle/core/enemies/wave_data.h"

namespace zel::test {

/// The wave of groups that belong to no stage.
class FirstWave final : public IWaveData {
public:
    [[nodiscard]] int GetWaveId() const override { return 1; }
};

} // namespace zel::test
