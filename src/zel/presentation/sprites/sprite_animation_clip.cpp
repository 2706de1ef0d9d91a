/*
 * Turns a time into a frame index by multiplying it by the rate and cutting off the fraction.
 */
#include "zel/presentation/sprites/sprite_animation_clip.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/templates/saved_fields.h"

#include <algorithm>

namespace zel {
namespace {

// Guards the divisions and remainders below against a zero rate or count.
bool moves(const SpriteAnimationClip& clip) {
    return !clip.frames.empty() && clip.samples > 0.0F;
}

// A time before the start counts as 0. At 12 frames per second, 0.3 s gives 3.6, so 3.
int framesElapsed(const SpriteAnimationClip& clip, float seconds) {
    return truncateToInt(std::max(seconds, 0.0F) * clip.samples);
}

} // namespace

void SpriteAnimationClip::savedFields(SavedFields& fields) {
    fields("name", name);
    fields("samples", samples);
    fields("loop", loop);
    fields("frames", frames);
    fields("scale", scale);
}

float SpriteAnimationClip::Duration() const {
    return moves(*this) ? toFloat(frames.size()) / samples : 0.0F;
}

int SpriteAnimationClip::GetFrameIndexAtTime(float t) const {
    return moves(*this) ? std::min(framesElapsed(*this, t), countOf(frames) - 1) : 0;
}

// With 4 frames at 12 per second, 0.5 s gives 6, so frame 2 here, but 3 without looping.
int SpriteAnimationClip::GetLoopFrameIndexAtTime(float t) const {
    return moves(*this) ? framesElapsed(*this, t) % countOf(frames) : 0;
}

} // namespace zel
