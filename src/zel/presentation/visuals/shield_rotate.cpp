#include "zel/presentation/visuals/shield_rotate.h"

#include "zel/platform/scene/transform.h"

namespace zel {

void ShieldRotate::update() {
    constexpr Vector3 kDegreesPerFrame{0.0F, -2.0F, 0.0F};
    transform().localEulerAngles(transform().localEulerAngles() + kDegreesPerFrame);
}

} // namespace zel
