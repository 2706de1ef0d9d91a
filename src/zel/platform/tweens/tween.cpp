/*
 * Builds tweens and sequences and changes their settings through light handles. Each tween factory
 * packs its values, points or offsets into a track, gives that to a new TweenNode and returns a
 * handle that refers to the node. The setters pass through one helper that skips a dead node, and
 * return a copy of the handle, so calls can be chained. A sequence is a node too, to which live
 * steps are added in the order of the calls.
 */
#include "zel/platform/tweens/tween.h"

#include "zel/platform/engine/random.h"
#include "zel/platform/scene/transform.h"
#include "zel/platform/tweens/tween_node.h"

#include <algorithm>

namespace zel {
namespace {

/// One of a transform's vectors.
struct Property {
    Vector3 (Transform::*read)() const;
    void (Transform::*write)(Vector3);
};

// Getter and setter share a name; the member types of Property pick the overload.
constexpr Property kScale{&Transform::localScale, &Transform::localScale};
constexpr Property kPosition{&Transform::position, &Transform::position};
constexpr Property kLocalPosition{&Transform::localPosition, &Transform::localPosition};

template <class Value>
TweenNode& tweenValue(Delegate<Value()> read, Action<Value> write, Value to, float seconds) {
    // No start value is given here: the track fetches it through the read delegate when it begins.
    return TweenNode::create(
        detail::ValueTrack<Value>{.read = std::move(read), .write = std::move(write), .to = to},
        seconds);
}

TweenNode& tweenVector(Transform& transform, Property property, Vector3 to, float seconds) {
    return tweenValue<Vector3>({&transform, property.read}, {&transform, property.write}, to,
                               seconds);
}

/// Leaves the other two coordinates to whatever else moves them.
TweenNode& tweenAxis(Ref<Transform> moved, const Property& property, Axis axis, float to,
                     float seconds) {
    const int index = static_cast<int>(axis);
    // Both lambdas hold the property by reference, so it must be one of the constants above and
    // not a temporary.
    const auto read = [moved, &property, index] { return ((*moved).*property.read)()[index]; };
    const auto write = [moved, &property, index](float coordinate) {
        // The caller may have named another target, which outlives the transform.
        if (Transform* const transform = moved.get()) {
            // The vector is read anew at each write; one kept from the start would undo what a
            // tween of another axis has written since.
            Vector3 vector = (transform->*property.read)();
            vector[index] = coordinate;
            (transform->*property.write)(vector);
        }
    };
    return tweenValue<float>(read, write, to, seconds);
}

std::vector<Vector3> drawShakeOffsets(int jerkCount, float strength, float randomnessDegrees,
                                      bool fadesOut) {
    std::vector<Vector3> offsets(jerkCount + 1, Vector3());
    float heading = Random::range(0.0F, 360.0F);
    for (int jerk = 1; jerk < jerkCount; ++jerk) {
        if (jerk > 1) {
            // Without randomness the jerks go back and forth along one line; at 90 degrees each
            // may turn anywhere into the opposite half circle.
            heading += 180.0F + Random::range(-randomnessDegrees, randomnessDegrees);
        }
        // With ten jerks the first offset has full strength, and the ninth, faded by 8 / 10, a
        // fifth of it.
        const float faded = fadesOut ? toFloat(jerk - 1) / toFloat(jerkCount) : 0.0F;
        const auto [sine, cosine] = math::sinCosDegrees(heading);
        offsets[jerk] = Vector3(cosine, sine, 0.0F) * (strength * (1.0F - faded));
    }
    return offsets;
}

} // namespace

Tween::Tween(TweenNode& node) : m_node(node) {}

Tween Tween::value(float from, float to, float seconds, Action<float> write) {
    return Tween(TweenNode::create(
        detail::ValueTrack<float>{.write = std::move(write), .from = from, .to = to}, seconds));
}

Tween Tween::value(Delegate<float()> read, Action<float> write, float to, float seconds) {
    return Tween(tweenValue(std::move(read), std::move(write), to, seconds));
}

Tween Tween::intValue(Delegate<int()> read, Action<int> write, int to, float seconds) {
    return Tween(tweenValue(std::move(read), std::move(write), to, seconds));
}

Tween Tween::color(Delegate<Color()> read, Action<Color> write, Color to, float seconds) {
    return Tween(tweenValue(std::move(read), std::move(write), to, seconds));
}

Tween Tween::scale(Transform& transform, Vector3 to, float seconds) {
    return Tween(tweenVector(transform, kScale, to, seconds)).target(transform);
}

Tween Tween::move(Transform& transform, Vector3 to, float seconds) {
    return Tween(tweenVector(transform, kPosition, to, seconds)).target(transform);
}

Tween Tween::move(Transform& transform, Axis axis, float to, float seconds) {
    return Tween(tweenAxis(transform, kPosition, axis, to, seconds)).target(transform);
}

Tween Tween::localMove(Transform& transform, Vector3 to, float seconds) {
    return Tween(tweenVector(transform, kLocalPosition, to, seconds)).target(transform);
}

Tween Tween::localMove(Transform& transform, Axis axis, float to, float seconds) {
    return Tween(tweenAxis(transform, kLocalPosition, axis, to, seconds)).target(transform);
}

Tween Tween::localPath(Transform& transform, std::span<const Vector3> points, float seconds,
                       int resolution) {
    if (points.empty() || resolution < 1) {
        throw ArgumentError("A path needs a point, and a resolution of 1 or more.");
    }
    // The points are copied, so the span need only last for this call. The track puts the start
    // position in front of them when it begins.
    detail::PathTrack track{
        .transform = transform, .points = {points.begin(), points.end()}, .resolution = resolution};
    return Tween(TweenNode::create(std::move(track), seconds)).target(transform);
}

Tween Tween::localShake(Transform& transform, float seconds, float strength, int vibrato,
                        float randomnessDegrees, bool fadesOut) {
    // Ten jerks a second for 0.5 seconds make 5. At least 2 are needed, as with fewer no offset
    // lies between the two zero ends.
    const int jerkCount = std::max(truncateToInt(toFloat(vibrato) * seconds), 2);
    detail::ShakeTrack track{
        .transform = transform,
        .offsets = drawShakeOffsets(jerkCount, strength, randomnessDegrees, fadesOut)};
    // The default ease would crowd the evenly spaced jerks towards the start.
    return Tween(TweenNode::create(std::move(track), seconds)).target(transform).ease(Ease::Linear);
}

template <class Change>
Tween Tween::change(Change&& apply) const {
    // The change runs at once or not at all, so the callers' lambdas may capture their arguments
    // by reference and move from them.
    if (m_node) {
        apply(m_node->settings());
    }
    return *this;
}

Tween Tween::ease(Ease ease) const {
    return change([&](auto& settings) { settings.ease = ease; });
}

Tween Tween::delay(float seconds) const {
    // NaN fails the comparison and becomes 0, just as a negative delay does.
    return change([&](auto& settings) { settings.delay = seconds > 0.0F ? seconds : 0.0F; });
}

Tween Tween::loops(int count, LoopType type) const {
    return change([&](auto& settings) {
        settings.loops = count;
        settings.loopType = type;
    });
}

Tween Tween::timeScale(float scale) const {
    return change([&](auto& settings) { settings.timeScale = scale; });
}

Tween Tween::unscaled() const {
    return change([](auto& settings) { settings.isUnscaled = true; });
}

Tween Tween::target(const Tracked& object) const {
    // A later target replaces the earlier one, so the tween of a transform can come to depend on
    // another object instead.
    return change([&](auto& settings) { settings.target = Watch(object.generationCell()); });
}

Tween Tween::onComplete(Action<> callback) const {
    return change([&](auto& settings) { settings.onComplete = std::move(callback); });
}

void Tween::kill() const {
    if (m_node) {
        m_node->kill();
    }
}

int Tween::liveCount() {
    return TweenNode::liveCount();
}

Sequence Sequence::create() {
    const Sequence sequence(TweenNode::create({}, 0.0F));
    // An ease over the whole would speed up and slow down the clock that the steps follow.
    sequence.ease(Ease::Linear);
    return sequence;
}

Sequence Sequence::append(const Tween& step) const {
    if (m_node && step) {
        m_node->addStep(*step.m_node, false);
    }
    return *this;
}

Sequence Sequence::join(const Tween& step) const {
    if (m_node && step) {
        m_node->addStep(*step.m_node, true);
    }
    return *this;
}

Sequence Sequence::appendInterval(float seconds) const {
    if (m_node) {
        m_node->addInterval(seconds);
    }
    return *this;
}

Sequence Sequence::appendCallback(Action<> callback) const {
    // The callback is the completion of an empty tween. The sequence is tested first because a
    // tween made for a dead one would never be added, and would play and call back on its own.
    return m_node ? append(Tween(TweenNode::create({}, 0.0F)).onComplete(std::move(callback)))
                  : *this;
}

} // namespace zel
