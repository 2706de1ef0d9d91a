/*
 * Prepares an execution's settings, with automatic collider setup turned off.
 */
#include "zel/battle/affects/strikes/death_config.h"

namespace zel {

DeathConfig::DeathConfig(const Ref<AffectData>& data) : ShapeConfig(data) {
    autoSetCollider = false;
}

} // namespace zel
