#pragma once

#include "zel/base/delegate.h"
#include "zel/base/numbers.h"
#include "zel/base/ref.h"
#include "zel/base/vector.h"
#include "zel/platform/scene/fwd.h"

#include <vector>

/// What a tween changes. `begin` takes the start value; `apply` shows an eased progress.

namespace zel::detail {

/// Sequences, pauses and calls change nothing themselves.
struct NoTrack {
    void begin() {}
    void apply(float) {}
};

template <class Value>
struct ValueTrack {
    void begin() {
        if (read) {
            from = read();
        }
    }

    void apply(float progress) {
        if constexpr (std::is_integral_v<Value>) {
            write(
                roundToInt(toDouble(from) + (toDouble(to) - toDouble(from)) * toDouble(progress)));
        } else {
            write(progress == 1.0F ? to : math::lerpUnclamped(from, to, progress));
        }
    }

    Delegate<Value()> read;
    Action<Value> write;
    Value from{};
    Value to{};
};

struct PathTrack {
    void begin();
    void apply(float progress);

    /// `place` counts the points: 1.5 is halfway between the second and the third.
    [[nodiscard]] Vector3 pointAt(float place) const;

    Ref<Transform> transform;
    std::vector<Vector3> points;
    int resolution = 1;
    std::vector<float> distances; ///< From the start to the end of each straight piece.
};

struct ShakeTrack {
    void begin();
    void apply(float progress);

    Ref<Transform> transform;
    std::vector<Vector3> offsets; ///< Evenly spread over the time; the first and the last are zero.
    Vector3 origin{};
};

} // namespace zel::detail
