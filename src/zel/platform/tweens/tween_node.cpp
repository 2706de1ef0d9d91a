/*
 * Plays tweens once a frame and turns elapsed time into values and callbacks. The pool's pass
 * hands an independent node its frame time through advance(), which moves its clock and calls
 * seek(); seek() takes off the delay, showPosition() finds the loop and the eased time in it, and
 * showTime() applies that to the track and seeks the steps in turn. Once joined, a step is driven
 * by its sequence and skipped by the pass. Killing only expires handles; the node keeps its
 * contents until the pass recycles it.
 */
#include "zel/platform/tweens/tween_node.h"

#include "zel/platform/engine/engine.h"
#include "zel/platform/engine/time.h"

#include <algorithm>
#include <memory>

namespace zel {

// A node that outgrew the slots would quietly go to the heap, and the player's check of it would
// read a line more.
static_assert(sizeof(TweenNode) <= SlotPool::kLargestObject &&
              alignof(TweenNode) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

/// Owns the nodes and advances them. A dead node is reused only after a pass, so that none changes
/// under its own callback.
///
/// A tween plays from the moment it is made, so one made during a frame, before the pass or under
/// a callback of it, first advances in the next frame: as a wait, it never ends in the frame in
/// which it began.
class TweenNode::Player {
public:
    Player() { Engine::current().on(FramePhase::Tweens).add({this, &Player::update}); }

    static Player& current() {
        static constinit EngineLocal<Player> player(ShutdownStage::Tweens);
        return *player;
    }

    // Hands out an idle node, or a new one when none is left. Nodes are held by pointer, so
    // references to them stay good while the vectors grow.
    TweenNode& take() {
        if (m_idle.empty()) {
            m_idle.push_back(m_storage.emplace_back(std::make_unique<TweenNode>()).get());
        }
        m_playing.push_back(m_idle.back());
        m_idle.pop_back();
        return *m_playing.back();
    }

    [[nodiscard]] int liveCount() const {
        return countOf(m_playing) -
               static_cast<int>(std::ranges::count_if(m_playing, &TweenNode::isExpired));
    }

    void shutdown() {
        Engine::current().on(FramePhase::Tweens).remove({this, &Player::update});
        for (TweenNode* const node : m_playing) {
            node->kill();
        }
    }

private:
    void update() {
        const std::int64_t frame = Time::frameCount();
        const float scaledDelta = Time::deltaTime();
        const float unscaledDelta = Time::unscaledDeltaTime();
        // Counted beforehand: callbacks may append to m_playing, and those newcomers wait for the
        // next frame in any case.
        const std::size_t count = m_playing.size();
        for (std::size_t index = 0; index < count; ++index) {
            TweenNode& node = *m_playing[index];
            if (node.isExpired() || node.m_playback.isStep ||
                node.m_playback.madeInFrame >= frame) {
                continue;
            }
            // A throwing callback ends its own tween, or the whole sequence if it came from a
            // step, while the others still advance.
            try {
                node.advance(node.m_settings.isUnscaled ? unscaledDelta : scaledDelta);
            } catch (...) {
                EngineLog::currentException();
                node.kill();
            }
        }
        recycleDeadNodes();
    }

    void recycleDeadNodes() {
        std::size_t kept = 0;
        // By index, since the destructors of a dead node's callbacks may make new tweens.
        for (std::size_t index = 0; index < m_playing.size(); ++index) {
            TweenNode* const node = m_playing[index];
            if (node->isExpired()) {
                // Recycled before it turns idle, so a tween made by those destructors cannot be
                // given this half-cleared node.
                node->recycle();
                m_idle.push_back(node);
            } else {
                m_playing[kept++] = node;
            }
        }
        m_playing.resize(kept);
    }

    std::vector<std::unique_ptr<TweenNode>> m_storage;
    std::vector<TweenNode*> m_playing;
    std::vector<TweenNode*> m_idle;
};

TweenNode& TweenNode::create(Track track, float seconds) {
    TweenNode& node = Player::current().take();
    node.renewHandles();
    node.m_playback.madeInFrame = Time::frameCount();
    node.m_track = std::move(track);
    node.m_settings.seconds = seconds > 0.0F ? seconds : 0.0F;
    return node;
}

int TweenNode::liveCount() {
    return Player::current().liveCount();
}

void TweenNode::addStep(TweenNode& step, bool joinsLast) {
    // These checks keep the steps a tree: no node has two sequences driving it, and kill() and
    // seek() cannot recurse in a circle.
    if (step.m_playback.isStep || m_playback.isStep || &step == this) {
        throw InvalidOperationError(
            "A tween joins one sequence, before that sequence joins another.");
    }
    if (!joinsLast) {
        m_playback.joinTime = m_settings.seconds;
    }
    step.m_playback.isStep = true;
    m_steps.push_back({step, m_playback.joinTime});
    // Read once, here: changing the step's delay or loops afterwards does not lengthen the
    // sequence. Appending a step of 1 second, 3 loops and a delay of 0.5 to a sequence of 2
    // seconds gives 2 + 0.5 + 3 = 5.5.
    const float endTime = m_playback.joinTime + step.m_settings.delay + step.allLoopsSeconds();
    m_settings.seconds = std::max(m_settings.seconds, endTime);
}

void TweenNode::addInterval(float seconds) {
    // The gap's start becomes the join time, so a step that joins the last one starts along with
    // the gap.
    m_playback.joinTime = m_settings.seconds;
    m_settings.seconds += seconds > 0.0F ? seconds : 0.0F;
}

void TweenNode::kill() {
    expireHandles();
    for (const Step& step : m_steps) {
        if (step.node) {
            step.node->kill();
        }
    }
}

void TweenNode::recycle() {
    m_settings = {};
    m_playback = {};
    m_track = {};
    m_steps.clear();
}

void TweenNode::advance(float deltaSeconds) {
    const float ownDelta = deltaSeconds * m_settings.timeScale;
    if (hasLostTarget()) {
        kill();
    } else if (ownDelta > 0.0F) {
        m_playback.elapsed += ownDelta;
        seek(m_playback.elapsed);
        if (m_playback.position >= allLoopsSeconds()) {
            kill();
        }
    }
}

void TweenNode::seek(float elapsed) {
    const float end = allLoopsSeconds();
    const float sinceDelay = elapsed - m_settings.delay;
    // With a delay of 1 and 3 loops of 2 seconds, 0.5 elapsed gives kNotStarted, 4 gives 3, and 9
    // is held at 6.
    const float position = sinceDelay < 0.0F ? kNotStarted : std::min(sinceDelay, end);
    // An unchanged position shows nothing, which keeps a finished step from calling onComplete
    // again in later frames of its sequence.
    if (std::exchange(m_playback.position, position) == position || m_settings.target.isStale()) {
        return;
    }
    // Begins at the first moment past the delay, and only once, even if loops rewind it.
    if (!std::exchange(m_playback.hasBegun, true)) {
        std::visit([](auto& track) { track.begin(); }, m_track);
    }
    showPosition(position);
    // The callbacks under showPosition() may have killed this node or destroyed a target.
    if (position >= end && !isExpired() && !hasLostTarget()) {
        m_settings.onComplete();
    }
}

void TweenNode::showPosition(float position) {
    if (position == kNotStarted) {
        m_playback.loop = 0;
        showTime(kNotStarted, 0.0F);
        return;
    }
    const float seconds = m_settings.seconds;
    const bool isOver = position >= allLoopsSeconds();
    // A length of 0 is over at position 0, so the division never sees it. With 3 loops of 2
    // seconds, 4.5 is in loop 2, and 6 is over but still counts as loop 2.
    const int loop = isOver ? std::max(m_settings.loops - 1, 0) : floorToInt(position / seconds);
    // The steps of a loop that has passed still make their calls before the next loop starts.
    if (const int lastLoop = std::exchange(m_playback.loop, loop);
        loop > lastLoop && !m_steps.empty()) {
        showLoopEnd(lastLoop);
        if (!playsBackwards(loop)) {
            showTime(kNotStarted, 0.0F);
        }
    }
    if (isOver) {
        showLoopEnd(loop);
        return;
    }
    // Clamped against rounding. At 3.5 in a yoyo of 2-second loops, loop 1 is 1.5 in and runs
    // backwards, so the time is 0.5.
    const float intoLoop = math::clamp(position - toFloat(loop) * seconds, 0.0F, seconds);
    const float time = playsBackwards(loop) ? seconds - intoLoop : intoLoop;
    const float progress = evaluateEase(m_settings.ease, time / seconds);
    showTime(m_settings.ease == Ease::Linear ? time : progress * seconds, progress);
}

void TweenNode::showLoopEnd(int loop) {
    if (playsBackwards(loop)) {
        showTime(kNotStarted, 0.0F);
    } else {
        // Beyond any rounding in the steps' own sums.
        showTime(std::numeric_limits<float>::max(), 1.0F);
    }
}

void TweenNode::showTime(float time, float progress) {
    std::visit([progress](auto& track) { track.apply(progress); }, m_track);
    // Steps go last first when time runs back, so that where two drive the same value the earlier
    // one has the final word.
    const bool isRewinding = time < std::exchange(m_playback.lastStepTime, time);
    const std::size_t count = m_steps.size();
    for (std::size_t index = 0; index < count; ++index) {
        // Copied, since the calls of a step may add steps and move the vector's storage.
        const Step step = m_steps[isRewinding ? count - 1 - index : index];
        if (!step.node) {
            continue;
        }
        // A call before this step may have destroyed a target.
        if (step.node->hasLostTarget() || m_settings.target.isStale()) {
            kill();
            return;
        }
        step.node->seek(time - step.startTime);
    }
}

bool TweenNode::playsBackwards(int loop) const {
    return m_settings.loopType == LoopType::Yoyo && loop % 2 == 1;
}

float TweenNode::allLoopsSeconds() const {
    // No position reaches infinity, so such a tween ends only by kill(). With no length it falls
    // through to 0 and completes at once.
    if (m_settings.loops == Tween::kForever && m_settings.seconds > 0.0F) {
        return std::numeric_limits<float>::infinity();
    }
    return m_settings.seconds * toFloat(std::max(m_settings.loops, 1));
}

bool TweenNode::hasLostTarget() const {
    return m_settings.target.isStale() || std::ranges::any_of(m_steps, [](const Step& step) {
               return step.node && step.node->hasLostTarget();
           });
}

} // namespace zel
