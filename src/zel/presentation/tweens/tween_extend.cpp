/*
 * Makes tweens that move an object along a curve. Each maker hands follow a function from the
 * tween's parameter, 0 to 1, to a point, and follow sets the object's world or local position from
 * it at each step. Control points are copied into that function, so the caller's list need not
 * outlive the call. The curve formulas themselves keep no state.
 */
#include "zel/presentation/tweens/tween_extend.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/scene/scene_object.h"

#include <array>
#include <cmath>

namespace zel {
namespace {

using Points = TweenExtend::Points;

enum class Space : std::uint8_t { World, Local };

// Throws while the tween is being made, not while it runs. The Bezier paths ignore points beyond
// those they need.
void requirePoints(Points points, std::size_t least) {
    if (points.size() < least) {
        throw ArgumentError(
            formatText("The path needs {0} control points, but has {1}.", least, points.size()));
    }
}

/// `pointAt` takes the object's transform and the tween's parameter.
template <class Path>
Tween follow(SceneObject& object, Space space, float duration, Path pointAt) {
    // A handle, because the caller may give the tween another target that outlives the object.
    const Ref<Transform> moved = object.transform();
    // Mutable, because a path may keep state between steps, as Archimedes does with its start.
    const auto place = [moved, space, pointAt](float t) mutable {
        if (!moved) {
            return;
        }
        const Vector3 point = pointAt(*moved, t);
        // A point that is not finite is skipped, and the object stays where it was for that step.
        if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
            return;
        }
        if (space == Space::World) {
            moved->position(point);
        } else {
            moved->localPosition(point);
        }
    };
    return Tween::value(0.0F, 1.0F, duration, place).target(object).unscaled();
}

// The depth of the points is ignored: z is 0 in the chosen space.
Tween followQuadratic(SceneObject& object, Space space, Points points, float duration) {
    requirePoints(points, 3);
    const std::array p{points[0], points[1], points[2]};
    return follow(object, space, duration, [p](const Transform&, float t) {
        return Vector3(TweenExtend::bezierat3(p[0].x, p[1].x, p[2].x, t),
                       TweenExtend::bezierat3(p[0].y, p[1].y, p[2].y, t), 0.0F);
    });
}

Tween followCubic(SceneObject& object, Space space, Points points, float duration) {
    requirePoints(points, 4);
    const std::array p{points[0], points[1], points[2], points[3]};
    return follow(object, space, duration, [p](const Transform&, float t) {
        return Vector3(TweenExtend::bezierat4(p[0].x, p[1].x, p[2].x, p[3].x, t),
                       TweenExtend::bezierat4(p[0].y, p[1].y, p[2].y, p[3].y, t), 0.0F);
    });
}

Vector2 onCircle(Vector2 centre, float radius, float degrees) {
    const float angle = degrees * math::kDegToRad;
    return centre + radius * Vector2(math::cos(angle), math::sin(angle));
}

struct Polar {
    float radius = 0.0F;
    float angle = 0.0F;
};

// The angle is in degrees from the x axis, from 0 up to 360. An offset of (0, -2) has radius 2;
// its mirrored angle is 90, which the negative y turns into 270. The radius leaves out z, and an
// offset of almost no length gets angle 0.
Polar polarOf(Vector3 offset) {
    const float radius = math::magnitude(Vector2(offset));
    if (math::magnitude(offset) <= math::kLeastLength) {
        return {radius, 0.0F};
    }
    const float fromAxis = math::atan2(math::abs(offset.y), offset.x) * math::kRadToDeg;
    return {radius, offset.y < 0.0F ? 360.0F - fromAxis : fromAxis};
}

// Needs at least two points, or the division fails. With 5 points each stretch takes 0.25, so t =
// 0.6 falls in stretch 2, 0.4 of the way from point 2 to point 3. At t = 1 the stretch is 4, and
// the clamped indices make it end on the last point.
Vector3 splinePointAt(Points points, float tension, float t) {
    const float deltaT = 1.0F / toFloat(points.size() - 1);
    const int stretch = floorToInt(t / deltaT);
    const auto point = [&](int offset) {
        return checkedAt(points,
                         TweenExtend::getControlPointAtIndex(points, wrappingAdd(stretch, offset)));
    };
    return TweenExtend::cardinalSplineAt(point(-1), point(0), point(1), point(2), tension,
                                         (t - deltaT * toFloat(stretch)) / deltaT);
}

} // namespace

Tween TweenExtend::Bezier3(Ref<SceneObject> object, Points points, float duration) {
    return followQuadratic(*object, Space::World, points, duration);
}

Tween TweenExtend::LocalBezier3(Ref<SceneObject> object, Points points, float duration) {
    return followQuadratic(*object, Space::Local, points, duration);
}

Tween TweenExtend::Bezier4(Ref<SceneObject> object, Points points, float duration) {
    return followCubic(*object, Space::World, points, duration);
}

Tween TweenExtend::LocalBezier4(Ref<SceneObject> object, Points points, float duration) {
    return followCubic(*object, Space::Local, points, duration);
}

Tween TweenExtend::Archimedes(Ref<SceneObject> object, Vector3 centre, float speed,
                              float duration) {
    // The start is read at the first step, so the spiral begins where the object is then, not
    // where it was when the tween was made.
    const auto path = [=, start = std::optional<Polar>()](const Transform& moved, float t) mutable {
        if (!start) {
            start = polarOf(moved.position() - centre);
        }
        return Vector3(archimedes(Vector2(centre), start->radius, start->angle, speed, t), 0.0F);
    };
    return follow(*object, Space::World, duration, path);
}

Tween TweenExtend::ArchimedesOutXZ(Ref<SceneObject> object, float startAngle, float speed,
                                   float duration, float radius) {
    // The centre is fixed when the tween is made, but the height is read at each step, so
    // something else may move the object up or down meanwhile.
    const Vector3 centre = object->transform().position();
    return follow(*object, Space::World, duration, [=](const Transform& moved, float t) {
        const Vector2 point = archimedesOut({centre.x, centre.z}, radius, startAngle, speed, t);
        return Vector3(point.x, moved.position().y, point.y);
    });
}

// The curve passes through all the points, and each stretch takes an equal share of the time,
// whatever its length.
Tween TweenExtend::CatmullRom(Ref<SceneObject> object, Points points, float tension,
                              float duration) {
    requirePoints(points, 2);
    return follow(*object, Space::World, duration,
                  [kept = std::vector(points.begin(), points.end()),
                   tension](const Transform&, float t) { return splinePointAt(kept, tension, t); });
}

// The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so 0, 10, 0 gives 5: the middle
// point pulls but is not reached.
float TweenExtend::bezierat3(float a, float b, float c, float t) {
    const float rest = 1.0F - t;
    return rest * rest * a + 2.0F * t * rest * b + t * t * c;
}

// At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so 0, 8, 8, 0 gives 6.
float TweenExtend::bezierat4(float a, float b, float c, float d, float t) {
    const float rest = 1.0F - t;
    return rest * rest * rest * a + 3.0F * t * rest * rest * b + 3.0F * t * t * rest * c +
           t * t * t * d;
}

// Shrinks to the centre at t = 1. The turn grows with the starting radius: radius 2 and speed 90
// turn 180 degrees in all, and at t = 0.5 the point is 1 away, turned by 90.
Vector2 TweenExtend::archimedes(Vector2 centre, float radius, float angle, float speed, float t) {
    return onCircle(centre, (1.0F - t) * radius, angle + radius * t * speed);
}

// Here speed is the whole turn in degrees, whatever the radius.
Vector2 TweenExtend::archimedesOut(Vector2 centre, float radius, float angle, float speed,
                                   float t) {
    return onCircle(centre, radius * t, angle + speed * t);
}

// Runs from p1 at t = 0 to p2 at t = 1, so neighbouring stretches meet. The outer points only
// shape the slopes at the ends; at tension 1 the slopes vanish and the path is straight.
Vector3 TweenExtend::cardinalSplineAt(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float tension,
                                      float t) {
    const float slack = (1.0F - tension) / 2.0F;
    const Vector3 leaving = slack * (p2 - p0);
    const Vector3 arriving = slack * (p3 - p1);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (2.0F * t3 - 3.0F * t2 + 1.0F) * p1 + (t3 - 2.0F * t2 + t) * leaving +
           (-2.0F * t3 + 3.0F * t2) * p2 + (t3 - t2) * arriving;
}

// Repeats the end points for indices outside the list, which must not be empty.
int TweenExtend::getControlPointAtIndex(Points points, int index) {
    return math::clamp(index, 0, countOf(points) - 1);
}

} // namespace zel
