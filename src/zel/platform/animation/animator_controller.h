#pragma once

#include "zel/platform/animation/animation_clip.h"
#include "zel/platform/assets/asset.h"

namespace zel {

/// The clips that an `Animator` can play. It must not change while one plays it.
class AnimatorController final : public Asset {
public:
    AnimatorController() = default;

    void savedFields(SavedFields& fields);

    /// Null when there is none.
    [[nodiscard]] const AnimationClip* findClip(std::string_view clipName) const;

    /// Plays whenever an animator is enabled; empty for none.
    std::string defaultClip;
    std::vector<AnimationClip> clips;
};

} // namespace zel
