/*
 * Lists the controller's fields and finds clips by a linear search, in which the first of equal
 * names wins.
 */
#include "zel/platform/animation/animator_controller.h"

#include "zel/platform/templates/saved_fields.h"

namespace zel {

void AnimatorController::savedFields(SavedFields& fields) {
    fields("defaultClip", defaultClip);
    fields("clips", clips);
    // Comes after both fields, because the lookup needs the clips.
    fields.expect(defaultClip.empty() || findClip(defaultClip) != nullptr,
                  "the default clip is not among the clips");
}

const AnimationClip* AnimatorController::findClip(std::string_view clipName) const {
    const auto clip = std::ranges::find(clips, clipName, &AnimationClip::name);
    return clip != clips.end() ? &*clip : nullptr;
}

} // namespace zel
