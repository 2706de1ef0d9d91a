#pragma once

#include "zel/base/vector.h"
#include "zel/platform/animation/keyframes.h"

#include <memory>
#include <string>

namespace zel {

class SavedFields;
class Sprite;

/// Keyed changes to an object and its descendants, with events on the way. Times are in seconds.
struct AnimationClip {
    /// The keys of one property, in whichever one of the four lists suits it.
    struct Track {
        std::string path; ///< From the animator's object; empty for that object.
        /// "localPosition", "localEulerAngles", "localScale", "active", "sprite", or a name that an
        /// `AnimationTarget` on the object knows.
        std::string property;
        Keyframes<float> numbers;
        Keyframes<Vector3> vectors;
        Keyframes<Color> colors;
        Keyframes<std::shared_ptr<Sprite>> sprites;

        void savedFields(SavedFields& fields);
        /// A number in x, a colour as (r, g, b, a).
        [[nodiscard]] Vector4 valueAt(float time) const;
    };

    struct Event {
        float time = 0.0F;
        std::string method;
        std::string parameter;

        void savedFields(SavedFields& fields);
    };

    void savedFields(SavedFields& fields);

    std::string name;
    float duration = 0.0F;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events; ///< In order of time.
};

} // namespace zel
