#pragma once

namespace zel {

/// Something that lives at a speed of its own, on top of the battle's. Units are.
class ITimeScaled {
public:
    virtual ~ITimeScaled() = default;

    [[nodiscard]] virtual float getTimeScale() const = 0;
};

} // namespace zel
