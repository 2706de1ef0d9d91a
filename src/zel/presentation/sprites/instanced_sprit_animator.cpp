#include "zel/presentation/sprites/instanced_sprit_animator.h"

#include "zel/base/numbers.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/sprites/instanced_sprite_renderer.h"

#include <algorithm>

namespace zel {
namespace {

constexpr float kLeastFps = 0.01F;

/// The fastest rate played, which bounds the frames that one engine frame steps.
constexpr float kMostFps = 10000.0F;

/// The delta and the rate are floats, each a little off what it stands for: 0.04 s reads as
/// 0.0399999991, which at 25 fps holds 0.99999998 of a frame. A count of frames that falls short of
/// a whole one by no more than this share of itself, a few such roundings, is taken as whole...
constexpr double kRoundingSlack = 0x1p-21;

/// ...but never by more than this much of a frame, however long the delta.
constexpr double kMostSlack = 0x1p-10;

} // namespace

void InstancedSpritAnimator::savedFields(SavedFields& fields) {
    fields("playOnAwake", playOnAwake);
    fields("loop", loop);
    fields("fps", fps);
    fields("frames", frames);
}

void InstancedSpritAnimator::awake() {
    m_renderer = sceneObject().getComponent<InstancedSpriteRenderer>();
}

void InstancedSpritAnimator::onEnable() {
    if (!m_renderer) {
        m_renderer = sceneObject().getComponent<InstancedSpriteRenderer>();
    }
    if (playOnAwake) {
        Play(frames, fps, loop);
    }
}

void InstancedSpritAnimator::Play(const std::vector<std::shared_ptr<Sprite>>& sequence,
                                  float targetFps, bool isLoop) {
    if (sequence.empty()) {
        return;
    }
    frames = sequence;
    loop = isLoop;
    fps = std::max(targetFps, kLeastFps);
    SetFrame(0, false);
}

void InstancedSpritAnimator::SetFrame(int index, bool pause) {
    if (frames.empty()) {
        return;
    }
    m_timer = 0.0;
    m_startFrame = Time::frameCount();
    m_isPlaying = !pause;
    showFrame(std::clamp(index, 0, countOf(frames) - 1));
}

void InstancedSpritAnimator::Warmup() const {
    if (m_renderer) {
        m_renderer->WarmupSprites(frames);
    }
}

void InstancedSpritAnimator::update() {
    // Set going earlier in this frame, it has had none of the frame's time yet.
    if (!m_isPlaying || frames.empty() || m_startFrame >= Time::frameCount()) {
        return;
    }
    m_timer += toDouble(Time::deltaTime());
    // Counted in frames rather than by taking a step of 1/fps seconds off the timer again and
    // again: 1/12 s taken twice from 0.25 s leaves a hair less than a third step, so a delta that
    // holds three frames would step two.
    const double rate = toDouble(math::clamp(fps, kLeastFps, kMostFps));
    double framesDue = m_timer * rate;
    const double slack = std::min(framesDue * kRoundingSlack, kMostSlack);
    if (!(framesDue + slack >= 1.0)) { // a rate that is not a number steps nothing, too
        return;
    }
    while (m_isPlaying && framesDue + slack >= 1.0) {
        framesDue -= 1.0;
        stepFrame();
    }
    // A frame taken on the slack leaves no debt, or a run of such deltas would now and then step
    // none and then two. Such a run steps its whole frames each time, and so runs ahead of the
    // float sum of its deltas by their rounding: at most some 5e-7 of the frames stepped.
    m_timer = std::max(framesDue, 0.0) / rate;
}

void InstancedSpritAnimator::stepFrame() {
    const int last = countOf(frames) - 1;
    if (m_currentFrame < last) {
        showFrame(m_currentFrame + 1);
    } else if (loop) {
        showFrame(0);
    } else {
        m_currentFrame = last;
        m_isPlaying = false;
    }
}

void InstancedSpritAnimator::showFrame(int index) {
    m_currentFrame = index;
    if (m_renderer) {
        m_renderer->SetSprite(checkedAt(frames, index));
    }
}

} // namespace zel
