#pragma once

#include "zel/battle/affects/lightning/electric_track_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// An arc that travels to an enemy, hurts it on arrival, shrinks into it for as long again and
/// ends. Its position is its head. It never runs the timing routine.
class AffectElectricTrack : public TypedShape<ElectricTrackConfig> {
public:
    void savedFields(SavedFields& fields);

    [[nodiscard]] AffectExecuteData executeAffect() override;

    std::optional<Target> startTarget;
    Vector3 startPosition{};
    Life<EnemyNode> endTarget;
    Vector3 endPosition{};
    float curAngle = 0.0F;

    float startConnectTime = 0.0F; ///< In battle time.
    float totalConnectTime = 0.0F; ///< The length of the journey, in seconds.
    float connectProgress = 0.0F;  ///< 1 on arrival.
    Vector2 electricSize{};        ///< The present length, and the template's width.

    bool beginStart = false;
    bool beginEnd = false;
    bool isCallBack = false;
    EnemyList hitEnemyList; ///< A copy of the exclude list, for the logic module.

protected:
    void setUp() override;
    void updateRunning() override;

private:
    void followEnds();
    void travel();
    void arrive();
    void shrink();
    void callNextHop();
    void dieAway();
    void finishAndLeave();
    void lay(Vector3 head);
    void stretchTo(float share);
    void growFlare(const Ref<Transform>& flare);
    [[nodiscard]] static Sequence shrinkFlare(const Ref<Transform>& flare);
};

} // namespace zel
