#pragma once

#include "zel/platform/scene/component.h"
#include "zel/platform/skeleton/fwd.h"

#include <string>
#include <vector>

namespace zel {

class ActorSpriteAnimationController;
class SavedFields;

/// A developer's tool that plays one animation on many actors at once, on both their sprite model
/// ("model/SpriteAnim") and their skeletal one ("model/skeletonAnimation").
class TestAnimationOrchestrator final : public Component {
public:
    /// Looks the targets' models and their animations up again.
    void RefreshTargets() { BuildEntriesAndCacheAnims(); }

    /// A negative speed counts as 0.
    void ApplySpeed(float speed);

    /// Models that lack the animation are left as they are.
    void PlayAll(std::string_view animName, bool isLoop);
    void StopAll();

    [[nodiscard]] static bool HasSkeletonAnimation(Ref<SkeletonAnimation> skeletonAnim,
                                                   std::string_view name);

    /// What the models offer, each name once and in ordinal order; nested sets are left out.
    [[nodiscard]] const std::vector<std::string>& animationNames() const {
        return m_cachedAnimList;
    }

    void savedFields(SavedFields& fields);

    std::vector<Ref<SceneObject>> targets;
    bool playOnStart = true;
    std::string defaultAnimationName = "wait";
    float playbackSpeed = 1.0F;
    std::string runtimeSelectedAnimation = "wait";
    bool loop = true;

private:
    /// The models of one target; either may be absent.
    struct Entry {
        Ref<ActorSpriteAnimationController> spriteCtrl;
        Ref<SkeletonAnimation> skeletonAnim;
    };

    void start() override;

    void BuildEntriesAndCacheAnims();
    void collectNames(const Entry& entry);

    std::vector<Entry> m_entries;
    std::vector<std::string> m_cachedAnimList;
};

} // namespace zel
