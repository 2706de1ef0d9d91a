/*
 * Lists the fields of a clip and its parts, and checks what playback relies on later: one kind of
 * key per track, times in order, and events within the clip. A track also turns its keys for a
 * given time into one vector form, so that a single kind of setter can take numbers, vectors and
 * colours.
 */
#include "zel/platform/animation/animation_clip.h"

#include "zel/platform/graphics/materials/property_block.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void AnimationClip::Track::savedFields(SavedFields& fields) {
    fields("path", path);
    fields("property", property);
    listInTimeOrder(fields, "numbers", numbers);
    listInTimeOrder(fields, "vectors", vectors);
    listInTimeOrder(fields, "colors", colors);
    listInTimeOrder(fields, "sprites", sprites);
    // Playback takes the kind of a track from the list that is not empty, so two filled lists
    // would leave one unused.
    const std::array hasKeys{!numbers.empty(), !vectors.empty(), !colors.empty(), !sprites.empty()};
    fields.expect(std::ranges::count(hasKeys, true) == 1, "a track has keys of exactly one kind");
}

Vector4 AnimationClip::Track::valueAt(float time) const {
    if (!colors.empty()) {
        return PropertyBlock::toVector(evaluate(colors, time));
    }
    if (!vectors.empty()) {
        return {evaluate(vectors, time), 0.0F};
    }
    return {evaluate(numbers, time), 0.0F, 0.0F, 0.0F};
}

void AnimationClip::Event::savedFields(SavedFields& fields) {
    fields("time", time);
    fields("method", method);
    fields("parameter", parameter);
}

void AnimationClip::savedFields(SavedFields& fields) {
    fields("name", name);
    fields("duration", duration);
    fields("loop", loop);
    fields("tracks", tracks);
    listInTimeOrder(fields, "events", events);
    // A loop needs a length above 0 because its time is taken modulo the duration. Without a loop,
    // 0 is allowed: the pose is applied once and the clip ends.
    fields.expect(loop ? duration > 0.0F : duration >= 0.0F, "the duration is too short");
    fields.expect(events.empty() || (events.front().time >= 0.0F && events.back().time <= duration),
                  "an event lies outside the clip");
}

} // namespace zel
