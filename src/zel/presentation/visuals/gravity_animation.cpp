#include "zel/presentation/visuals/gravity_animation.h"

#include "zel/platform/input/gyroscope.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

#include <cmath>

namespace zel {

void GravityAnimation::savedFields(SavedFields& fields) {
    fields("target", target);
    fields("isReverseX", isReverseX);
    fields("isReverseY", isReverseY);
    fields("maxX", maxX);
    fields("minX", minX);
    fields("maxY", maxY);
    fields("minY", minY);
    fields("change", change);
    fields("speed", speed);
}

float GravityAnimation::Tool(float origin, float max, float min) {
    if (origin >= max) {
        return max;
    }
    return origin <= min ? min : origin;
}

void GravityAnimation::start() {
    if (!target) {
        target = transform();
    }
    Gyroscope::current().enabled = true;
}

void GravityAnimation::update() {
    if (!target) {
        return;
    }
    const Vector4 attitude = Gyroscope::current().attitude;
    const Vector2 tilt{Tool(attitude.x, 1.0F, -1.0F), Tool(attitude.y, 1.0F, -1.0F)};
    const Vector2 tiltChange = tilt - m_lastAttitude;
    const Vector3 position = target->localPosition();
    target->localPosition({follow(position.x, tiltChange.x, maxX, minX, isReverseX),
                           follow(position.y, tiltChange.y, maxY, minY, isReverseY), position.z});
    m_lastAttitude = tilt;
}

float GravityAnimation::follow(float position, float tiltChange, float max, float min,
                               bool isReverse) const {
    const float travel = tiltChange * ((max - min) / speed);
    // At a speed of 0, no range or no change of tilt leaves the travel undefined.
    if (math::abs(tiltChange) < change || std::isnan(travel)) {
        return position;
    }
    return Tool(isReverse ? position + travel : position - travel, max, min);
}

} // namespace zel
