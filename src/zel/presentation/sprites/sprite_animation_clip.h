#pragma once

#include "zel/platform/graphics/fwd.h"

#include <memory>
#include <string>
#include <vector>

namespace zel {

class SavedFields;

/// Sprites that are shown one after another at a fixed rate. Times are seconds since the clip
/// began. Without frames or a positive rate it lasts 0 s and stays on frame 0.
struct SpriteAnimationClip {
    std::string name = "wait";
    float samples = 12.0F; ///< Frames per second.
    bool loop = true;      ///< Holds when the clip is played without a flag of its own.
    std::vector<std::shared_ptr<Sprite>> frames;
    float scale = 1.0F; ///< Multiplies the actor's scale while this is its clip.

    void savedFields(SavedFields& fields);

    [[nodiscard]] float Duration() const;

    /// The last frame holds after the end.
    [[nodiscard]] int GetFrameIndexAtTime(float t) const;
    [[nodiscard]] int GetLoopFrameIndexAtTime(float t) const;
};

} // namespace zel
