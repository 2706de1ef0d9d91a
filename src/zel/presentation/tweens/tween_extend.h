#pragma once

#include "zel/platform/tweens/tween.h"
#include "zel/platform/ui/fwd.h"

namespace zel {

/// Tweens along curves, and entrances for layout groups.
///
/// Times are in seconds, and angles in degrees from +x towards +y (towards +z on the ground).
/// A path ignores the engine's time scale and dies with its object. One with too few points throws
/// `ArgumentError`, and a point that is not finite is passed over.
class TweenExtend {
public:
    using Points = std::span<const Vector3>;

    // Bézier curves of the first three or four points in the x-y plane; z becomes 0.
    static Tween Bezier3(Ref<SceneObject> object, Points points, float duration);
    static Tween LocalBezier3(Ref<SceneObject> object, Points points, float duration);
    static Tween Bezier4(Ref<SceneObject> object, Points points, float duration);
    static Tween LocalBezier4(Ref<SceneObject> object, Points points, float duration);

    /// Spirals in to the centre in the x-y plane, from where the object is at the first update. It
    /// turns `speed` degrees for each unit of that distance; z becomes 0.
    static Tween Archimedes(Ref<SceneObject> object, Vector3 centre, float speed, float duration);

    /// Spirals out over the ground from where the object is now, turning `speed` degrees in all.
    static Tween ArchimedesOutXZ(Ref<SceneObject> object, float startAngle, float speed,
                                 float duration, float radius);

    /// Through two or more points, taking equal time from each to the next. Tension 0 is smoothest.
    static Tween CatmullRom(Ref<SceneObject> object, Points points, float tension, float duration);

    [[nodiscard]] static float bezierat3(float a, float b, float c, float t);
    [[nodiscard]] static float bezierat4(float a, float b, float c, float d, float t);
    [[nodiscard]] static Vector2 archimedes(Vector2 centre, float radius, float angle, float speed,
                                            float t);
    [[nodiscard]] static Vector2 archimedesOut(Vector2 centre, float radius, float angle,
                                               float speed, float t);

    /// The point between `p1` and `p2`.
    [[nodiscard]] static Vector3 cardinalSplineAt(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                                  float tension, float t);

    /// The index, limited to those of the points.
    [[nodiscard]] static int getControlPointAtIndex(Points points, int index);

    /// Grows the children in, `interval` apart: column by column when `constraintCount` gives two
    /// or more columns, else one by one.
    static void playLayoutGroupAnim(Ref<LayoutGroup> group, int constraintCount, float tweenTime,
                                    float startScale, float interval, Ease ease);

    // These bring the spacing back to its present value over `spacTime`, and over `tweenTime` the
    // padding of the side that the children are aligned to.
    static void playHorizontalLayoutGroupAnim(Ref<HorizontalLayoutGroup> group, float startSpacing,
                                              int startPadding, float delayTime, float spacTime,
                                              float tweenTime, Ease ease);
    static void playVerticalLayoutGroupAnim(Ref<VerticalLayoutGroup> group, float spacing,
                                            int startPadding, float spacTime, float tweenTime,
                                            Ease ease);
};

} // namespace zel
