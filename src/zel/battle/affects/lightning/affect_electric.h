#pragma once

#include "zel/battle/affects/lightning/electric_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A lightning beam from one enemy to another, which hurts only the second.
class AffectElectric : public TypedShape<ElectricConfig> {
public:
    void savedFields(SavedFields& fields);

    [[nodiscard]] AffectExecuteData executeAffect() override;

    /// Lays the beam between the enemies. An end whose enemy has been released stays where it was.
    virtual void updateTarget();

    Life<EnemyNode> startEnemy;
    Life<EnemyNode> targetEnemy;

    // The unscaled measures of the template's main effect.
    float width = 10.0F;
    float length = 100.0F;

protected:
    void setUp() override;
    void updateRunning() override;

private:
    Vector3 m_start{};
    Vector3 m_end{};
};

} // namespace zel
