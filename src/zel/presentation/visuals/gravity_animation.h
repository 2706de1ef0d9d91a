#pragma once

#include "zel/base/vector.h"
#include "zel/platform/scene/component.h"

namespace zel {

class SavedFields;

/// Parallax: moves an object in its local x and y against the device's tilt, within limits.
class GravityAnimation final : public Component {
public:
    void savedFields(SavedFields& fields);

    /// `origin` within the limits, testing `max` first.
    [[nodiscard]] static float Tool(float origin, float max, float min);

    Ref<Transform> target; ///< Its own, if it is left unset.
    bool isReverseX = false;
    bool isReverseY = false;
    float maxX = 0.0F;
    float minX = 0.0F;
    float maxY = 0.0F;
    float minY = 0.0F;
    float change = 0.01F; ///< A tilt that changes by less in one frame moves nothing.
    float speed = 0.3F;   ///< The change of tilt that crosses the whole range.

protected:
    void start() override;

private:
    void update() override;
    [[nodiscard]] float follow(float position, float tiltChange, float max, float min,
                               bool isReverse) const;

    Vector2 m_lastAttitude{};
};

} // namespace zel
