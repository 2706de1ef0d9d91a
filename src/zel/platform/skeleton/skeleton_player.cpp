/*
 * Builds the skeleton and its animation track lazily: new data only drops the old pair, and the
 * next call that needs one goes through `instance()`, which makes both.
 */
#include "zel/platform/skeleton/skeleton_player.h"

#include "zel/platform/engine/time.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void SkeletonPlayer::savedFields(SavedFields& fields) {
    fields("skeletonData", m_data);
    fields("animation", m_startingAnimation);
    fields("loop", m_startingLoop);
    fields("timeScale", timeScale);
}

void SkeletonPlayer::skeletonData(std::shared_ptr<SkeletonData> data) {
    m_instance.reset();
    m_data = std::move(data);
    m_dataFrame = Time::frameCount();
}

Ref<Skeleton> SkeletonPlayer::skeleton() {
    return isValid() ? &instance()->skeleton : nullptr;
}

void SkeletonPlayer::advance(float seconds) {
    if (isValid()) {
        const float scaled = seconds * timeScale;
        // The comparison also turns a NaN into 0, so the track still gets a usable step.
        state().advance(scaled > 0.0F ? scaled : 0.0F);
    }
}

void SkeletonPlayer::advanceFrame() {
    if (isValid()) {
        const TrackEntry* const entry = state().current();
        // A clip that started in the current frame is held at its first pose, while data given in
        // frame 10 and first used in frame 12 moves at once, since 10 < 12.
        const bool isNew = entry != nullptr && entry->startFrame >= Time::frameCount();
        advance(isNew ? 0.0F : Time::deltaTime());
    }
}

SkeletonPlayer::Instance* SkeletonPlayer::instance() {
    if (!m_instance && m_data) {
        m_instance = std::make_unique<Instance>(m_data);
        if (!m_startingAnimation.empty()) {
            // Made at first use, it has played since its data came.
            m_instance->state.setAnimation(m_startingAnimation, m_startingLoop).startFrame =
                m_dataFrame;
        }
    }
    return m_instance.get();
}

} // namespace zel
