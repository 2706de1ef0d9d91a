#pragma once

namespace zel {

/// One wave of a battle, as the logic module keeps it.
class IWaveData {
public:
    virtual ~IWaveData() = default;

    [[nodiscard]] virtual int GetWaveId() const = 0;
};

} // namespace zel
