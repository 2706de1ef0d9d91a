#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zel {

class InstancedSpriteRenderer;
class SavedFields;

/// Plays a plain list of sprites on the `InstancedSpriteRenderer` of its object, for things that
/// need no named clips. It runs on engine time, so a battle's pause does not hold it.
class InstancedSpritAnimator final : public Component {
public:
    void savedFields(SavedFields& fields);

    /// An empty sequence is ignored.
    void Play(const std::vector<std::shared_ptr<Sprite>>& sequence, float targetFps, bool isLoop);
    void Stop() { m_isPlaying = false; }
    /// An index beyond either end means that end. Unless paused, it plays from that frame from
    /// this moment: set during a frame, it first steps in the next.
    void SetFrame(int index, bool pause);
    /// Places all frames in the atlas ahead of their use.
    void Warmup() const;

    [[nodiscard]] int CurrentFrame() const { return m_currentFrame; }
    [[nodiscard]] bool IsPlaying() const { return m_isPlaying; }

    bool playOnAwake = false; ///< Starts over whenever the component is enabled.
    bool loop = true;
    float fps = 12.0F;
    std::vector<std::shared_ptr<Sprite>> frames;

protected:
    void awake() override;
    void onEnable() override;

private:
    void update() override;
    void stepFrame();
    void showFrame(int index);

    Ref<InstancedSpriteRenderer> m_renderer;
    bool m_isPlaying = false;
    int m_currentFrame = 0;
    /// Seconds into the current frame. Wider than the engine's float delta, so that what carries
    /// over from frame to frame does not drift from the time played.
    double m_timer = 0.0;
    std::int64_t m_startFrame = 0; ///< The engine's frame count when it was last set going.
};

} // namespace zel
