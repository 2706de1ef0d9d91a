#pragma once

#include "zel/base/color.h"
#include "zel/base/vector.h"
#include "zel/platform/scene/component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class InstancedSpriteRenderer;
class SavedFields;
class SpriteAnimationSet;
struct SpriteAnimationClip;

/// Plays the clips of a `SpriteAnimationSet` on the `InstancedSpriteRenderer` of its own object,
/// with a queue of clips to follow. Times are seconds, by default on the battle clock.
class ActorSpriteAnimationController final : public Component {
    // What a frame reads, whether it plays the clip or only sets its speed: the flags end the
    // header's line, and the rest fills the next one.
    bool m_isPlaying = false; ///< Never without a clip.
    bool m_isLoop = false;

public:
    bool useEngineTimeScale = false;
    float timeScale = 1.0F; ///< Counts only with `useEngineTimeScale`.

private:
    float m_localTime = 0.0F;
    float m_queueDelayTimer = 0.0F; ///< While positive, the clip holds its first frame.
    std::int64_t m_startFrame = 0;  ///< The engine's frame count when the clip became current.
    std::shared_ptr<SpriteAnimationClip> m_currentClip;
    Ref<InstancedSpriteRenderer> m_renderer;

public:
    void savedFields(SavedFields& fields);

    // Playing leaves the queue as it is. A clip that the set lacks warns and stops the actor.
    // Without a flag, a clip repeats if it says so itself. A clip plays from the moment it starts:
    // one started during a frame shows its first frame there, and time first moves it in the next.
    void Play(std::string_view clipName);
    void Play(std::string_view clipName, bool loop);
    void Play(std::string_view clipName, float startTime);
    /// A repeating clip wraps the time; any other starts half a frame before its end at the latest.
    void Play(std::string_view clipName, bool loop, float startTime);

    // A queued clip follows when one that does not repeat ends, and holds its first frame for the
    // delay. On an idle actor it waits for `Resume`.
    void Enqueue(std::string_view clipName, float delaySeconds);
    void Enqueue(std::string_view clipName, bool loop, float delaySeconds);

    /// Starts the first queued clip that exists, dropping those before it. False without one.
    bool TryDequeueAndPlayNext();

    void Pause() { m_isPlaying = false; }
    void Resume();
    /// Drops the clip and the queue. The last frame stays on screen.
    void Stop();
    void SetTimeScale(float newTimeScale);

    [[nodiscard]] bool isPlaying() const { return m_isPlaying; }
    /// Null while idle.
    [[nodiscard]] const SpriteAnimationClip* currentClip() const { return m_currentClip.get(); }
    /// Empty while idle.
    [[nodiscard]] const std::string& CurrentClipName() const { return m_currentClipName; }
    /// It does not wrap when the clip repeats.
    [[nodiscard]] float CurrentLocalTime() const { return m_localTime; }
    /// 0 for a clip that is missing.
    [[nodiscard]] float GetClipDuration(std::string_view clipName) const;

    /// False before `awake`, and on an object without one; the calls below then do nothing.
    [[nodiscard]] const Ref<InstancedSpriteRenderer>& renderer() const { return m_renderer; }
    [[nodiscard]] Color GetColor() const;
    void SetColor(Color color);
    void SetHitBlend(float blend);
    void SetHitEffect(Color color, float glow);

    std::shared_ptr<SpriteAnimationSet> animationSet;
    std::string defaultClipName;
    bool fallbackToDefaultOnComplete = false;
    bool playDefaultOnAwake = false;

protected:
    void awake() override;

private:
    struct QueuedItem {
        std::string ClipName;
        bool IsLoop = false;
        float Delay = 0.0F;
    };

    void update() override;

    [[nodiscard]] std::shared_ptr<SpriteAnimationClip> findClip(std::string_view clipName) const;
    [[nodiscard]] bool GetClipDefaultLoop(std::string_view clipName) const;

    void startClip(std::string_view clipName, bool loop, float startTime);
    void beginClip(std::shared_ptr<SpriteAnimationClip> clip, bool loop, float startTime);
    void dropClip();
    void followCompletedClip();

    void showFrameAtLocalTime();
    void AdjustScaleForCurrentClip();

    Vector3 m_originalScale{1.0F};
    std::string m_currentClipName;
    std::vector<QueuedItem> m_queue;
};

} // namespace zel
