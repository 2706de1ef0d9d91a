#pragma once

#include "zel/battle/units/enemies/models/base_enemy_model.h"
#include "zel/battle/units/enemies/models/hit_flash.h"

namespace zel {

class ActorSpriteAnimationController;

/// An enemy that is drawn from sprite frames. Without a controller it ignores every request.
class SpriteEnemyModel : public BaseEnemyModel {
public:
    void savedFields(SavedFields& fields);

    /// The template's, or else the first on or below the model's object.
    [[nodiscard]] const Ref<ActorSpriteAnimationController>& AnimController() const {
        return m_animController;
    }

    void init(zel::EnemyNode& enemyNode) override;
    [[nodiscard]] float getSkeletonAnimationTime(std::string_view name) const override;
    /// 0 or less holds the frame, and leaves the controller's own scale as it is.
    void setAnimationTimeScale(float timeScale) override;
    void setAnimation(Animation animation, bool isLoop) override;
    void addAnimation(Animation animation, bool isLoop, float delay) override;
    [[nodiscard]] bool hasDeathAnimation() const override;
    [[nodiscard]] float getDeathAnimationDuration() const override;
    /// The colour is the material's, whichever is passed.
    void changeColor(Color color) override;

    void PlayByName(std::string_view name, bool isLoop);
    void EnqueueByName(std::string_view name, bool isLoop, float delay);

protected:
    void awake() override;

private:
    /// Fades the flash, on engine time.
    void update() override;
    void findController();
    /// Drops the queued clips and the flash of the last life.
    void startAfresh();
    void showFlash(float progress);

    // The update reads the flag alone, unless a flash is fading: it shares a line with the
    // controller that the walk sets the speed of.
    bool m_isHitBlending = false;
    float m_hitTimer = 0.0F;
    Ref<ActorSpriteAnimationController> m_animController;
    Life<zel::EnemyNode> m_shownLife;
    HitFlash m_flash;
};

} // namespace zel
