#pragma once

#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/throws/throw_config.h"

namespace zel {

/// A throw that is drawn as an arc over a spinning shadow, "model/effNode/shadowTrans". It lands 50
/// units short of its target in z, and hits nothing.
class AffectThrowPhysics : public BaseAffect {
public:
    /// Takes a `ThrowConfig`.
    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override;

    /// Plans the flight from `m_startPos` to `m_endPos`.
    virtual void InitGravity();

    void savedFields(SavedFields& fields);

    float dynamicArcHeight = 0.0F;
    float heightRatio = 0.3F; ///< The arc's height over its length.
    Ref<Transform> shadowTrans;

protected:
    void update() override;

    std::shared_ptr<ThrowConfig> m_affectConfig;
    Vector3 m_startPos{};
    Vector3 m_endPos{};
    float m_duration = 0.0F; ///< Battle seconds; 0 for a flight that is over from the start.
    float m_time = 0.0F;
};

} // namespace zel
