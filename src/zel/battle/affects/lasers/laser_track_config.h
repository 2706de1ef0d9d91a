#pragma once

#include "zel/battle/affects/enemy_list.h"
#include "zel/battle/affects/lasers/beam_config.h"

namespace zel {

/// The settings of a tracking laser, which writes its present target and angle back here.
class LaserTrackConfig : public BeamConfig {
public:
    explicit LaserTrackConfig(const Ref<BulletData>& data);

    Life<Attributer> targetAttributer;
    SharedEnemyList excludeEnemyList = std::make_shared<EnemyList>();
};

} // namespace zel
