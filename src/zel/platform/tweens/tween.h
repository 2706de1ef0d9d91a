#pragma once

#include "zel/base/color.h"
#include "zel/base/delegate.h"
#include "zel/base/ref.h"
#include "zel/base/vector.h"
#include "zel/platform/scene/fwd.h"
#include "zel/platform/tweens/ease.h"

#include <span>

namespace zel {

class TweenNode;

ZEL_ENUM(LoopType, Restart, Yoyo);
ZEL_ENUM(Axis, X, Y, Z);

/// A handle to a value that changes over time. The engine owns the tween, which plays from the
/// moment it is made, is updated in order of creation and goes on while its object is inactive.
/// One made during a frame first moves in the next: no time has passed for it yet.
///
/// It dies when it completes, is killed, loses its target or throws. A dead tween is false and
/// ignores every call, so a handle can be kept and used without a test.
///
/// A start value is read when the tween begins to move, after any delay. Times are in seconds.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // The callbacks of these must not outlive what they use: name that with `target`.
    static Tween value(float from, float to, float seconds, Action<float> write);
    static Tween value(Delegate<float()> read, Action<float> write, float to, float seconds);
    static Tween intValue(Delegate<int()> read, Action<int> write, int to, float seconds);
    static Tween color(Delegate<Color()> read, Action<Color> write, Color to, float seconds);

    // These have the transform as their target.
    static Tween scale(Transform& transform, Vector3 to, float seconds);
    static Tween move(Transform& transform, Vector3 to, float seconds);
    static Tween move(Transform& transform, Axis axis, float to, float seconds);
    static Tween localMove(Transform& transform, Vector3 to, float seconds);
    static Tween localMove(Transform& transform, Axis axis, float to, float seconds);

    /// At even speed along a Catmull-Rom curve from the local position through the points. Each
    /// stretch is measured in `resolution` straight pieces.
    static Tween localPath(Transform& transform, std::span<const Vector3> points, float seconds,
                           int resolution = 10);

    /// Jerks the local position about in its x-y plane, `vibrato` times a second, and ends where it
    /// began. Each jerk turns back, give or take `randomnessDegrees`; all are drawn now.
    static Tween localShake(Transform& transform, float seconds, float strength, int vibrato = 10,
                            float randomnessDegrees = 90.0F, bool fadesOut = true);

    /// `OutQuad` unless set; a shake and a sequence are linear.
    Tween ease(Ease ease) const;
    Tween delay(float seconds) const;

    /// Plays `count` times in all, or `kForever`.
    Tween loops(int count, LoopType type = LoopType::Restart) const;

    /// 0 holds the tween where it is.
    Tween timeScale(float scale) const;

    /// Makes it ignore the engine's time scale.
    Tween unscaled() const;

    /// The tween dies with this object, and so does a sequence that it is a step of.
    Tween target(const Tracked& object) const;

    /// Replaces the completion callback.
    Tween onComplete(Action<> callback) const;

    /// Stops it where it is, without completing it.
    void kill() const;

    explicit operator bool() const { return static_cast<bool>(m_node); }
    bool operator==(const Tween& other) const { return m_node.watch() == other.m_node.watch(); }
    [[nodiscard]] std::size_t hash() const { return m_node.hash(); }

    /// The tweens that are alive, the steps of sequences included.
    [[nodiscard]] static int liveCount();

protected:
    explicit Tween(TweenNode& node);

private:
    friend class Sequence;

    template <class Change>
    Tween change(Change&& apply) const;

    Ref<TweenNode> m_node;
};

/// Tweens, pauses and calls on one timeline. A step is set up in full before it is added, and from
/// then on follows the sequence's clock.
class Sequence : public Tween {
public:
    Sequence() = default;

    static Sequence create();

    /// Starts when everything before it has ended.
    Sequence append(const Tween& step) const;

    /// Starts together with the step, pause or call that was appended last.
    Sequence join(const Tween& step) const;

    Sequence appendInterval(float seconds) const;
    Sequence appendCallback(Action<> callback) const;

private:
    explicit Sequence(TweenNode& node) : Tween(node) {}
};

} // namespace zel
