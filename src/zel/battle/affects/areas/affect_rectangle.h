#pragma once

#include "zel/battle/affects/areas/rectangle_config.h"
#include "zel/battle/affects/typed_shape.h"

namespace zel {

/// A rectangular area. In a crowd all are hurt, but only some get a hit effect. It does not
/// turn to its `originAngle`: it lies as its template does, unless its caller turns it.
class AffectRectangle : public TypedShape<RectangleConfig> {
public:
    /// A rectangle of this area shows about this many hit effects in a tick at most.
    static constexpr float BaseArea = 50000.0F;
    static constexpr int BaseCount = 12;

    [[nodiscard]] AffectExecuteData executeAffect() override;

    float currentArea = 0.0F;
    int effectLimit = 0;
    float effectRate = 0.0F; ///< The limit as a multiple of `BaseCount`.

protected:
    void awake() override;
    void onDisable() override;
    void setUp() override;

private:
    Vector3 m_templateAngles{};
};

} // namespace zel
