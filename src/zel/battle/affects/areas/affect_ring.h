#pragma once

#include "zel/base/color.h"
#include "zel/battle/affects/areas/ring_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// An outline that starts small and hits the enemies that it sweeps over. Its caller starts a
/// sweep.
class AffectRing : public TypedShape<RingConfig> {
public:
    void savedFields(SavedFields& fields);

    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override;
    [[nodiscard]] AffectExecuteData executeAffect() override;

    /// Jumps to the configured radius.
    virtual void updateCollide();

    /// Sweeps out to the configured radius and back. An enemy's hits are counted afresh each way.
    virtual void runRingScaleBack();

    /// Sweeps from one radius to the other, fades over the last tenth and turns the collider off.
    virtual void runRingScaleOut(int startRadius, int endRadius);

    float minRadius = 5.0F;

protected:
    void setUp() override;

private:
    [[nodiscard]] Tween sweepTo(float radius, float seconds, Action<float> write);
    void resize(float radius);
    void fadeTo(float alpha);
    void endOutwardSweep();

    Color m_sweepColor{};       ///< The collider's colour when the outward sweep began.
    bool m_hasSweptOut = false; ///< The collider may have been left faded or turned off.
};

} // namespace zel
