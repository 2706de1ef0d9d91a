/*
 * Moves a transform along a measured curve or through a row of offsets. Beginning records the
 * start position that applying builds on, so it has to come first.
 */
#include "zel/platform/tweens/tracks.h"

#include "zel/platform/scene/transform.h"

#include <algorithm>

namespace zel::detail {

void PathTrack::begin() {
    if (const Vector3 start = transform->localPosition(); start != points.front()) {
        points.insert(points.begin(), start);
    }
    distances = {0.0F};
    Vector3 previous = points.front();
    for (int piece = 1; piece <= (countOf(points) - 1) * resolution; ++piece) {
        const Vector3 next = pointAt(toFloat(piece) / toFloat(resolution));
        distances.push_back(distances.back() + math::distance(previous, next));
        previous = next;
    }
}

void PathTrack::apply(float progress) {
    const float distance = std::max(progress, 0.0F) * distances.back();
    // Searching by length keeps the speed even. With distances 0, 1 and 3, resolution 1 and
    // progress 0.5, the distance 1.5 lies a quarter into the second piece, so the place is 1.25.
    // Pieces without length are passed over.
    const auto pieceEnd = std::ranges::upper_bound(distances, distance);
    if (pieceEnd == distances.end()) {
        transform->localPosition(points.back());
        return;
    }
    const float piece = toFloat(pieceEnd - distances.begin() - 1) +
                        math::inverseLerp(*(pieceEnd - 1), *pieceEnd, distance);
    transform->localPosition(pointAt(piece / toFloat(resolution)));
}

Vector3 PathTrack::pointAt(float place) const {
    const int stretch = floorToInt(place);
    // Where a neighbour is missing, the end point is used again.
    const auto point = [&](int offset) {
        return points[std::clamp(stretch + offset, 0, countOf(points) - 1)];
    };
    const Vector3 before = point(-1);
    const Vector3 from = point(0);
    const Vector3 to = point(1);
    const Vector3 after = point(2);
    const float t = place - toFloat(stretch);
    const Vector3 cubic = 3.0F * (from - to) + after - before;
    const Vector3 square = 2.0F * before - 5.0F * from + 4.0F * to - after;
    return from + 0.5F * t * (to - before + t * (square + t * cubic));
}

void ShakeTrack::begin() {
    origin = transform->localPosition();
}

void ShakeTrack::apply(float progress) {
    const int jerkCount = countOf(offsets) - 1;
    const float place = progress * toFloat(jerkCount);
    // At progress 1 the clamp keeps the last pair of offsets, and the blend between them is then
    // 1, so the shake arrives exactly at the last one.
    const int jerk = std::clamp(floorToInt(place), 0, jerkCount - 1);
    transform->localPosition(origin +
                             math::lerp(offsets[jerk], offsets[jerk + 1], place - toFloat(jerk)));
}

} // namespace zel::detail
