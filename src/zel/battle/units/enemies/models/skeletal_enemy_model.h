#pragma once

#include "zel/battle/units/enemies/models/base_enemy_model.h"
#include "zel/battle/units/enemies/models/hit_flash.h"
#include "zel/platform/graphics/materials/property_block.h"
#include "zel/platform/skeleton/fwd.h"
#include "zel/platform/tweens/tween.h"

#include <array>

namespace zel {

class MeshRenderer;

/// An enemy that is drawn by its node's skeleton.
///
/// Its flash goes to the materials' "_HitEffectColor", "_HitEffectGlow" and "_HitEffectBlend", and
/// always lasts `DefaultHitDuration`. Without mesh renderers it tints the skeleton instead.
class SkeletalEnemyModel : public BaseEnemyModel {
public:
    void savedFields(SavedFields& fields);

    void init(zel::EnemyNode& enemyNode) override;
    [[nodiscard]] float getSkeletonAnimationTime(std::string_view name) const override;
    void setAnimationTimeScale(float timeScale) override;
    void setAnimation(Animation animation, bool isLoop) override;
    void addAnimation(Animation animation, bool isLoop, float delay) override;
    [[nodiscard]] bool hasDeathAnimation() const override;
    [[nodiscard]] float getDeathAnimationDuration() const override;
    void changeColor(Color color) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void CacheRenderers();
    [[nodiscard]] bool hasRenderers() const { return m_renderers[0] || m_renderers[1]; }
    void tintSkeleton(Color color);
    void ApplyHitParams(Color color);
    void ApplyHitBlend(float blend);

    template <class Change>
    void changeProperties(const Change& change);

    Ref<SkeletonAnimation> m_skeletonAnimation;
    Ref<SkeletonAnimation> m_deathSkeletonAnimation;
    Ref<Skeleton> m_skeleton;
    std::array<Ref<MeshRenderer>, 2> m_renderers; ///< Those of the two skeletons.
    PropertyBlock m_block;
    HitFlash m_flash;
    float m_hitGlow = BattleConstants::DefaultHitEffectGlow;
    Tween m_hitTween;
    bool m_isFlashCutShort = false;
};

} // namespace zel
