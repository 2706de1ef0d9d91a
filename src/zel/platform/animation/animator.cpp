/*
 * Each late update moves the clip's time, applies the pose of its tracks, and then raises the
 * events that the time has reached. Poses and events can run code that starts or stops a clip.
 * Each switch therefore changes `m_run`, and the loops compare it with the value they began with,
 * to stop before they go on with a clip that is no longer current.
 */
#include "zel/platform/animation/animator.h"

#include "zel/base/format.h"
#include "zel/platform/animation/animation_target.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

#include <cmath>

namespace zel {

void Animator::savedFields(SavedFields& fields) {
    fields("controller", m_controller);
    fields("speed", speed);
}

void Animator::controller(std::shared_ptr<AnimatorController> controller) {
    // The bindings point to tracks of the old controller, so they are dropped before it is
    // released.
    m_boundClip = nullptr;
    m_bindings.clear();
    m_controller = std::move(controller);
    playDefault();
}

void Animator::play(std::string_view clipName) {
    const AnimationClip* const clip = m_controller ? m_controller->findClip(clipName) : nullptr;
    if (clip == nullptr) {
        EngineLog::warning(
            formatText("The animator of '{0}' has no clip '{1}'.", name(), clipName));
        return;
    }
    switchTo(clip);
}

void Animator::onEnable() {
    if (m_clip == nullptr) {
        playDefault();
    }
}

void Animator::onDisable() {
    switchTo(nullptr);
}

void Animator::lateUpdate() {
    if (m_clip != nullptr) {
        const bool hasTimeToPass = speed > 0.0F && m_startFrame < Time::frameCount();
        advance(hasTimeToPass ? Time::deltaTime() * speed : 0.0F);
    }
}

void Animator::switchTo(const AnimationClip* clip) {
    m_clip = clip;
    m_time = 0.0F;
    if (clip != nullptr) {
        m_startFrame = Time::frameCount();
    }
    m_nextEvent = 0;
    // Counts even when the same clip starts again, which a comparison of clip pointers would miss.
    ++m_run;
}

void Animator::playDefault() {
    const bool hasDefault = m_controller && !m_controller->defaultClip.empty();
    switchTo(hasDefault ? m_controller->findClip(m_controller->defaultClip) : nullptr);
}

void Animator::advance(float seconds) {
    // Keeps the clip alive under a callback that replaces the controller.
    const std::shared_ptr<AnimatorController> controller = m_controller;
    const float duration = m_clip->duration;
    // With a looping clip of 2 seconds, 1.8 plus a step of 0.5 reaches 2.3. The pose is that of
    // 0.3; the events left up to 2 are raised first, then those from 0 to 0.3.
    const float reached = m_time + seconds;
    const bool isAtEnd = reached >= duration;
    const bool wraps = isAtEnd && m_clip->loop && duration > 0.0F;
    // Whole rounds that one long step passes over are skipped, events and all.
    m_time = wraps ? std::fmod(reached, duration) : std::min(reached, duration);

    if (!applyPose(m_time) || !raiseEventsUpTo(reached)) {
        return;
    }
    if (wraps) {
        m_nextEvent = 0;
        raiseEventsUpTo(m_time);
    } else if (isAtEnd) {
        // Reached only if no handler switched clips, so a clip started by the last event is not
        // cleared here.
        m_clip = nullptr;
    }
}

bool Animator::applyPose(float time) {
    // Paths are looked up once per bound clip, and playing the same clip again reuses the result.
    if (m_boundClip != m_clip) {
        m_boundClip = m_clip;
        m_bindings.clear();
        for (const AnimationClip::Track& track : m_clip->tracks) {
            m_bindings.emplace_back(track, transform());
        }
    }
    const unsigned run = m_run;
    for (std::size_t index = 0; run == m_run && index < m_bindings.size(); ++index) {
        m_bindings[index].apply(time);
    }
    return run == m_run;
}

bool Animator::raiseEventsUpTo(float time) {
    const unsigned run = m_run;
    const std::vector<AnimationClip::Event>& events = m_clip->events;
    while (run == m_run && m_nextEvent < events.size() && events[m_nextEvent].time <= time) {
        // The index moves on before the handlers run: one that starts a clip resets it to 0, and a
        // later increment would skip that clip's first event.
        const AnimationClip::Event& event = events[m_nextEvent++];
        sceneObject().forEachComponent<AnimationTarget>([&](AnimationTarget& target) {
            runGuarded([&] { target.callAnimationEvent(event.method, event.parameter); });
        });
    }
    return run == m_run;
}

} // namespace zel
