#pragma once

#include "zel/platform/scene/component.h"

namespace zel {

/// Spins its object about its local y axis, by the same angle in every frame however long it is.
class ShieldRotate final : public Component {
private:
    void update() override;
};

} // namespace zel
