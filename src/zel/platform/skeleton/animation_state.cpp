/*
 * Plays clips on a skeleton one after another. `setAnimation` and `addAnimation` only set up
 * entries; `advance` splits the elapsed time at each queued start, and `pass` moves the clock and
 * poses the skeleton. `start` keeps the skeleton's latest pose, which `pass` then fades out under
 * the new clip.
 */
#include "zel/platform/skeleton/animation_state.h"

#include "zel/base/format.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/engine/time.h"

#include <cmath>

namespace zel {
namespace {

/// The track time at which the entry next comes to the end of its clip.
float nextEndOf(const TrackEntry& entry) {
    const float duration = entry.duration();
    if (entry.loop && duration > 0.0F) {
        // A looping clip of 2 seconds at track time 5 ends next at 6; at exactly 4 it has begun a
        // new round, so the answer is also 6.
        return duration * (std::floor(entry.trackTime / duration) + 1.0F);
    }
    return std::max(duration, entry.trackTime);
}

} // namespace

float TrackEntry::animationTime() const {
    return loop && duration() > 0.0F ? math::repeat(trackTime, duration())
                                     : std::min(trackTime, duration());
}

TrackEntry& AnimationState::setAnimation(std::string_view clipName, bool loop) {
    m_queue.clear();
    TrackEntry entry = makeEntry(clipName, loop);
    entry.startFrame = Time::frameCount();
    start(entry);
    return *m_current;
}

TrackEntry& AnimationState::addAnimation(std::string_view clipName, bool loop, float delay) {
    if (!m_current) {
        return setAnimation(clipName, loop);
    }
    const TrackEntry& previous = m_queue.empty() ? *m_current : m_queue.back();
    TrackEntry entry = makeEntry(clipName, loop);
    // A delay of -0.5 after a 2 second clip starts the entry at 1.5, overlapping its end. The
    // outer maximum keeps the start from falling before the time already played.
    entry.delay = std::max(delay > 0.0F ? delay : nextEndOf(previous) + delay, previous.trackTime);
    return m_queue.emplace_back(entry);
}

void AnimationState::clearTrack() {
    m_current.reset();
    m_queue.clear();
}

void AnimationState::advance(float seconds) {
    if (!m_current) {
        return;
    }
    while (!m_queue.empty() && m_current->trackTime + seconds >= m_queue.front().delay) {
        const float untilNext = std::max(m_queue.front().delay - m_current->trackTime, 0.0F);
        // The outgoing clip is posed at the moment of the switch, since `start` takes that pose as
        // the one to fade. At track time 1.0 with a start at 1.5, advancing by 0.8 gives 0.5 to
        // the old clip and 0.3 to the new.
        pass(untilNext);
        seconds -= untilNext;
        start(m_queue.front());
        // Erased only after `start` has copied the entry, which it receives by reference.
        m_queue.erase(m_queue.begin());
    }
    pass(seconds);
}

TrackEntry AnimationState::makeEntry(std::string_view clipName, bool loop) const {
    const SkeletonData& data = m_skeleton->data();
    const SkeletonClip* const clip = data.findAnimation(clipName);
    if (clip == nullptr) {
        EngineLog::warning(
            formatText("The skeleton '{0}' has no animation '{1}'.", data.name(), clipName));
    }
    return {.animation = clip, .loop = loop, .mixDuration = data.defaultMix()};
}

void AnimationState::start(const TrackEntry& entry) {
    m_mixFrom = m_skeleton->pose();
    // This must look at `m_current` before it is replaced: only a clip that follows another fades
    // in.
    m_mixTime = m_current ? std::optional(0.0F) : std::nullopt;
    m_current = entry;
}

void AnimationState::pass(float seconds) {
    m_current->trackTime += seconds;
    if (m_mixTime) {
        *m_mixTime += seconds;
    }
    if (m_mixTime && *m_mixTime < m_current->mixDuration) {
        // The earlier pose's weight falls from 1 to 0: 0.1 seconds into a mix of 0.4 it is 0.75. A
        // mix duration of 0 never gets here, so nothing is divided by it.
        m_skeleton->takePose(m_current->animation, m_current->animationTime(), &m_mixFrom,
                             1.0F - math::inverseLerp(0.0F, m_current->mixDuration, *m_mixTime));
    } else {
        m_skeleton->takePose(m_current->animation, m_current->animationTime());
    }
}

} // namespace zel
