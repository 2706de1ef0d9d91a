#pragma once

#include "zel/battle/affects/lasers/base_laser.h"
#include "zel/battle/affects/lasers/laser_connect_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A beam that follows two enemies. Once either is gone it stays where it is, and goes on hitting.
class AffectLaserConnect : public TypedShape<LaserConnectConfig, BaseLaser> {
public:
    void savedFields(SavedFields& fields);

    [[nodiscard]] AffectExecuteData executeAffect() override;

    Life<EnemyNode> startTarget;
    Vector3 startPosition{};
    Life<EnemyNode> endTarget;
    Vector3 endPosition{};
    float curAngle = 0.0F;
    float startConnectTime = 0.0F; ///< In battle time.
    Vector2 electricSize{};        ///< The present length, and the template's thickness.
    EnemyList hitEnemyList;        ///< A copy of the exclude list, for the logic module.
    bool isTargetDead = false;

protected:
    void setUp() override;
    void update() override;
    void updateRunning() override;

private:
    void follow(const Life<EnemyNode>& enemy, Vector3& end);
    void lay();
};

} // namespace zel
