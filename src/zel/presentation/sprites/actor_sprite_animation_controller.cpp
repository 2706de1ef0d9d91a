/*
 * Advances a current clip through time and shows the matching frame on a renderer. Every start,
 * whether direct, queued or by fallback, ends in beginClip, which resets the timing state and
 * shows a frame at once. update then adds time, and when a clip that does not repeat reaches its
 * end, the queue is tried first and the default clip second. Scale is handled apart from this, by
 * the public Play, always from the scale recorded in awake.
 */
#include "zel/presentation/sprites/actor_sprite_animation_controller.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/sprites/instanced_sprite_renderer.h"
#include "zel/presentation/sprites/sprite_animation_set.h"

#include <algorithm>
#include <cmath>

namespace zel {
namespace {

constexpr float kLeastSecondsLeft = 0.000001F;

// For a clip of ten frames lasting 1 s, a repeating start at 2.3 gives 0.3, while a single run
// gives 0.95, half a frame before the end. The last frame is thus still seen before update
// completes the clip. A clip without duration starts at 0, which also keeps fmod from dividing by
// zero.
float timeWithin(const SpriteAnimationClip& clip, bool isLoop, float startTime) {
    const float duration = clip.Duration();
    if (duration <= 0.0F) {
        return 0.0F;
    }
    const float start = std::max(startTime, 0.0F);
    if (isLoop) {
        return std::fmod(start, duration);
    }
    const float halfFrame = duration / toFloat(clip.frames.size()) * 0.5F;
    return std::min(start, std::max(duration - std::max(halfFrame, kLeastSecondsLeft), 0.0F));
}

} // namespace

void ActorSpriteAnimationController::savedFields(SavedFields& fields) {
    fields("animationSet", animationSet);
    fields("defaultClipName", defaultClipName);
    fields("timeScale", timeScale);
    fields("fallbackToDefaultOnComplete", fallbackToDefaultOnComplete);
    fields("playDefaultOnAwake", playDefaultOnAwake);
    fields("useEngineTimeScale", useEngineTimeScale);
}

void ActorSpriteAnimationController::awake() {
    // The renderer and the original scale must be known before the default clip plays, because
    // Play shows a frame and sets the scale immediately.
    m_renderer = sceneObject().getComponent<InstancedSpriteRenderer>();
    m_originalScale = transform().localScale();
    if (animationSet) {
        animationSet->EnsureIndex();
    }
    if (playDefaultOnAwake && findClip(defaultClipName)) {
        Play(defaultClipName, true);
    }
}

void ActorSpriteAnimationController::Play(std::string_view clipName) {
    Play(clipName, GetClipDefaultLoop(clipName));
}

void ActorSpriteAnimationController::Play(std::string_view clipName, bool loop) {
    Play(clipName, loop, 0.0F);
}

// The type of the second argument picks the overload: 0.5F is a start time and true a loop flag,
// while a plain 1 or 0.5 is ambiguous and does not compile.
void ActorSpriteAnimationController::Play(std::string_view clipName, float startTime) {
    Play(clipName, GetClipDefaultLoop(clipName), startTime);
}

void ActorSpriteAnimationController::Play(std::string_view clipName, bool loop, float startTime) {
    // The clip is current before its first frame shows, so its scale holds even if showing fails.
    try {
        startClip(clipName, loop, startTime);
    } catch (...) {
        AdjustScaleForCurrentClip();
        throw;
    }
    AdjustScaleForCurrentClip();
}

// The two failures differ: without a set the current clip is left running, whereas an unknown name
// drops it. Neither touches the queue.
void ActorSpriteAnimationController::startClip(std::string_view clipName, bool loop,
                                               float startTime) {
    if (!animationSet) {
        EngineLog::warning("ActorSpriteAnimationController.Play failed: animationSet is null.");
    } else if (auto clip = animationSet->TryGetClip(clipName)) {
        beginClip(std::move(clip), loop, startTime);
    } else {
        EngineLog::warning(formatText(
            "ActorSpriteAnimationController.Play failed: clip '{0}' not found.", clipName));
        dropClip();
    }
}

void ActorSpriteAnimationController::Enqueue(std::string_view clipName, float delaySeconds) {
    Enqueue(clipName, GetClipDefaultLoop(clipName), delaySeconds);
}

// The name is copied, as the caller's text may be gone by the time the clip is due. Whether the
// clip exists is checked only when it is dequeued.
void ActorSpriteAnimationController::Enqueue(std::string_view clipName, bool loop,
                                             float delaySeconds) {
    m_queue.push_back({std::string(clipName), loop, std::max(delaySeconds, 0.0F)});
}

bool ActorSpriteAnimationController::TryDequeueAndPlayNext() {
    while (!m_queue.empty()) {
        // Taken out and erased before the lookup, so a name that is not found is gone from the
        // queue and the loop moves on.
        const QueuedItem next = std::move(m_queue.front());
        m_queue.erase(m_queue.begin());
        auto clip = findClip(next.ClipName);
        if (!clip) {
            continue;
        }
        if (next.Delay > 0.0F) {
            // A delayed clip keeps the scale of the one before it.
            beginClip(std::move(clip), next.IsLoop, 0.0F);
            // Must follow beginClip, which resets the timer to 0.
            m_queueDelayTimer = next.Delay;
        } else {
            Play(next.ClipName, next.IsLoop);
        }
        return true;
    }
    return false;
}

// A finished clip stays current, so resuming it lets the next update find it at its end again and
// move on to whatever has been queued since. Without a current clip the queue is tried directly.
void ActorSpriteAnimationController::Resume() {
    if (m_currentClip) {
        m_isPlaying = true;
    } else {
        TryDequeueAndPlayNext();
    }
}

void ActorSpriteAnimationController::Stop() {
    dropClip();
    m_localTime = 0.0F;
    m_queue.clear();
    m_queueDelayTimer = 0.0F;
}

void ActorSpriteAnimationController::SetTimeScale(float newTimeScale) {
    timeScale = std::max(newTimeScale, 0.0F);
}

float ActorSpriteAnimationController::GetClipDuration(std::string_view clipName) const {
    const auto clip = findClip(clipName);
    return clip ? clip->Duration() : 0.0F;
}

Color ActorSpriteAnimationController::GetColor() const {
    return m_renderer ? m_renderer->GetColor() : Color::white();
}

void ActorSpriteAnimationController::SetColor(Color color) {
    if (m_renderer) {
        m_renderer->SetColor(color);
    }
}

void ActorSpriteAnimationController::SetHitBlend(float blend) {
    if (m_renderer) {
        m_renderer->SetHitBlend(blend);
    }
}

void ActorSpriteAnimationController::SetHitEffect(Color color, float glow) {
    if (m_renderer) {
        m_renderer->SetHitEffect(color, glow);
    }
}

void ActorSpriteAnimationController::update() {
    // A clip started earlier in this frame has had none of its time yet.
    if (!m_isPlaying || m_startFrame >= Time::frameCount()) {
        return;
    }
    const float delta =
        useEngineTimeScale ? Time::deltaTime() * timeScale : BattleTime::deltaTime();
    // A stopped clock or a scale of 0 or less leaves both the delay and the clip where they are.
    if (delta <= 0.0F) {
        return;
    }
    // The step that uses up the delay also moves the clip by its full length: with a delay of 0.25
    // and steps of 0.1, the first two steps return and the third advances the clip by 0.1.
    if (m_queueDelayTimer > 0.0F) {
        m_queueDelayTimer -= delta;
        if (m_queueDelayTimer > 0.0F) {
            return;
        }
    }

    m_localTime += delta;
    // An end of 0 means that there is none, which covers repeating clips and those without
    // duration. The clip can be read unchecked because playing implies having one.
    const float end = m_isLoop ? 0.0F : m_currentClip->Duration();
    if (end > 0.0F && m_localTime >= end) {
        m_localTime = end;
        // The last frame is shown before anything follows, since a long step may have skipped it
        // and no other clip may come.
        showFrameAtLocalTime();
        followCompletedClip();
    } else {
        showFrameAtLocalTime();
    }
}

std::shared_ptr<SpriteAnimationClip>
ActorSpriteAnimationController::findClip(std::string_view clipName) const {
    return animationSet ? animationSet->TryGetClip(clipName) : nullptr;
}

// An unknown clip counts as repeating, which has no effect in Play, as startClip finds nothing to
// start.
bool ActorSpriteAnimationController::GetClipDefaultLoop(std::string_view clipName) const {
    const auto clip = findClip(clipName);
    return !clip || clip->loop;
}

// The clip must not be null. The scale is left to the caller, so a delayed clip can start without
// changing it.
void ActorSpriteAnimationController::beginClip(std::shared_ptr<SpriteAnimationClip> clip, bool loop,
                                               float startTime) {
    m_currentClip = std::move(clip);
    m_currentClipName = m_currentClip->name;
    m_localTime = timeWithin(*m_currentClip, loop, startTime);
    m_startFrame = Time::frameCount();
    m_isLoop = loop;
    m_isPlaying = true;
    m_queueDelayTimer = 0.0F;
    showFrameAtLocalTime();
}

void ActorSpriteAnimationController::dropClip() {
    m_currentClip = nullptr;
    m_currentClipName.clear();
    m_isPlaying = false;
}

// The default clip does not follow itself, or it would restart at every end. With nothing to
// follow, the clip stays current and its last frame remains.
void ActorSpriteAnimationController::followCompletedClip() {
    if (TryDequeueAndPlayNext()) {
        return;
    }
    if (fallbackToDefaultOnComplete && findClip(defaultClipName) &&
        defaultClipName != m_currentClipName) {
        Play(defaultClipName, true);
    } else {
        m_isPlaying = false;
    }
}

void ActorSpriteAnimationController::showFrameAtLocalTime() {
    const SpriteAnimationClip& clip = *m_currentClip;
    InstancedSpriteRenderer* const renderer = m_renderer.get();
    if (renderer == nullptr || clip.frames.empty()) {
        return;
    }
    // The flag chosen at the start decides, not the clip's own. A repeating clip's time keeps
    // growing, so its frame needs the lookup meant for loops.
    const int index = m_isLoop ? clip.GetLoopFrameIndexAtTime(m_localTime)
                               : clip.GetFrameIndexAtTime(m_localTime);
    if (clip.frames[index] != renderer->CurrentSprite()) {
        renderer->SetSprite(clip.frames[index]);
    }
}

void ActorSpriteAnimationController::AdjustScaleForCurrentClip() {
    // Multiplying the recorded scale keeps clips from compounding: two in a row at 1.5 both give
    // 1.5, not 2.25. Without a clip the original scale returns.
    transform().localScale(m_originalScale * (m_currentClip ? m_currentClip->scale : 1.0F));
}

} // namespace zel
