#pragma once

#include "zel/battle/affects/lasers/base_laser.h"
#include "zel/battle/affects/lasers/laser_track_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

class AcousticsPlayer;

/// A humming beam from its owner to a target. Without one it collapses and hums quietly until an
/// enemy is in the skill's range.
class AffectLaserTrack : public TypedShape<LaserTrackConfig, BaseLaser> {
public:
    /// Never forced, whatever the argument.
    void finishAffect(bool forceFinish) override;
    [[nodiscard]] AffectExecuteData executeAffect() override;

    /// Lays the beam to its target. Without one it picks the next, and is laid the time after.
    virtual void updateTarget();

    float nextChangeTargetTime = 0.0F; ///< The battle time until which a tick holds the beam.
    std::shared_ptr<AcousticsPlayer> acousticsPlayer; ///< Null when the hum was not played.

protected:
    void setUp() override;
    void updateRunning() override;
    void cleanUp() override;

private:
    void seekTarget(Vector3 muzzle);
    void scaleFlares(float factor);
    void humAt(float volume);
    void stopHumming();
};

} // namespace zel
