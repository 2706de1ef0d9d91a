#pragma once

#include "zel/base/color.h"
#include "zel/base/enum.h"
#include "zel/base/math.h"

#include <algorithm>
#include <vector>

/// Values over time, for clips, skeletons and particles.

namespace zel {

/// How a key's value leads to the next key's. `Smooth` eases in and out, by 3p² − 2p³.
ZEL_ENUM(Interpolation, Linear, Smooth, Step);

template <class Value>
struct Keyframe {
    float time = 0.0F;
    Value value{};
    Interpolation interpolation = Interpolation::Linear;

    template <class Fields>
    void savedFields(Fields& fields) {
        fields("time", time);
        fields("value", value);
        fields("interpolation", interpolation);
    }

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

/// In order of time. Before the first key its value holds, and after the last one that one's.
template <class Value>
using Keyframes = std::vector<Keyframe<Value>>;

using Curve = Keyframes<float>;
using Gradient = Keyframes<Color>;

[[nodiscard]] inline Curve easeInOutCurve(float startTime, float from, float endTime, float to) {
    return {{startTime, from, Interpolation::Smooth}, {endTime, to}};
}

/// The last key at or before that time, or else the first; null without keys.
template <class Value>
[[nodiscard]] const Keyframe<Value>* keyAt(const Keyframes<Value>& keys, float time) {
    if (keys.empty()) {
        return nullptr;
    }
    const auto isLater = [](float now, const Keyframe<Value>& key) { return now < key.time; };
    return &*(std::upper_bound(keys.begin() + 1, keys.end(), time, isLater) - 1);
}

/// `fallback` when there are no keys.
template <class Value>
[[nodiscard]] Value evaluate(const Keyframes<Value>& keys, float time, Value fallback = {}) {
    const Keyframe<Value>* const key = keyAt(keys, time);
    if (key == nullptr) {
        return fallback;
    }
    if (key == &keys.back() || key->interpolation == Interpolation::Step) {
        return key->value;
    }
    const Keyframe<Value>& next = key[1];
    const float p = math::inverseLerp(key->time, next.time, time);
    const bool isSmooth = key->interpolation == Interpolation::Smooth;
    return math::lerpUnclamped(key->value, next.value, isSmooth ? p * p * (3.0F - 2.0F * p) : p);
}

/// Lists a saved field of keys, events or the like, and refuses a file that has them out of order.
template <class Fields, class Timed>
void listInTimeOrder(Fields& fields, std::string_view name, std::vector<Timed>& items) {
    fields(name, items);
    const auto isEarlier = [](const Timed& a, const Timed& b) { return a.time < b.time; };
    fields.expect(std::is_sorted(items.begin(), items.end(), isEarlier), "times must not fall");
}

} // namespace zel
