/*
 * Passes an enemy's clips to a sprite animation controller and fades the hit flash itself, frame
 * by frame. The controller comes from the template, or else from a search that both `awake` and
 * `init` make, so either may run first. `setAnimation` compares the node's life with the one it
 * showed last, and clears what that life left behind before it plays. `changeColor` puts the flash
 * at its peak, and `update` carries it on until its progress reaches 1.
 */
#include "zel/battle/units/enemies/models/sprite_enemy_model.h"

#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/presentation/sprites/actor_sprite_animation_controller.h"
#include "zel/presentation/sprites/sprite_animation_set.h"
#include "zel/services/log/log_util.h"

namespace zel {

void SpriteEnemyModel::savedFields(SavedFields& fields) {
    fields("animController", m_animController);
    m_flash.savedFields(fields);
}

void SpriteEnemyModel::awake() {
    findController();
    if (!m_animController) {
        LogUtil::LogError("SpriteEnemyModel requires an ActorSpriteAnimationController.");
    }
}

void SpriteEnemyModel::init(zel::EnemyNode& enemyNode) {
    BaseEnemyModel::init(enemyNode);
    findController();
}

void SpriteEnemyModel::findController() {
    // A controller that is already set is kept, and its object is left active or inactive as it
    // was. One that the search finds is switched on.
    if (m_animController) {
        return;
    }
    m_animController = sceneObject().getComponentInChildren<ActorSpriteAnimationController>();
    if (m_animController) {
        m_animController->sceneObject().setActive(true);
    }
}

float SpriteEnemyModel::getSkeletonAnimationTime(std::string_view name) const {
    return m_animController ? m_animController->GetClipDuration(name) : 0.0F;
}

// False also for a controller that has no animation set.
bool SpriteEnemyModel::hasDeathAnimation() const {
    return m_animController && m_animController->animationSet &&
           m_animController->animationSet->HasClip(clipName(Animation::Death));
}

float SpriteEnemyModel::getDeathAnimationDuration() const {
    return getSkeletonAnimationTime(clipName(Animation::Death));
}

void SpriteEnemyModel::setAnimationTimeScale(float timeScale) {
    if (!m_animController) {
        return;
    }
    if (timeScale <= 0.0F) {
        m_animController->Pause();
    } else {
        m_animController->Resume();
        m_animController->SetTimeScale(timeScale);
    }
}

void SpriteEnemyModel::setAnimation(Animation animation, bool isLoop) {
    if (!m_animController) {
        return;
    }
    // A death clip of the body's own goes on below like other requests.
    if (animation == Animation::Death && !EnemyNode()->hasDeathAnimation) {
        dieOnSkeleton(m_animController->sceneObject(), isLoop);
        return;
    }
    // The exchange stores the current life whatever the comparison gives, so a reused node starts
    // afresh at its first clip and not at the later ones.
    if (const Life<zel::EnemyNode> life(EnemyNode()); life != std::exchange(m_shownLife, life)) {
        startAfresh();
    }
    // A node from the pool may have died on its death skeleton, and would walk on unseen.
    showBody(m_animController->sceneObject());
    if (const std::optional<float> startTime = drawStartTime(animation)) {
        m_animController->Play(clipName(animation), isLoop, *startTime);
    } else {
        m_animController->Play(clipName(animation), isLoop);
        resetSpeedFor(animation);
    }
}

void SpriteEnemyModel::startAfresh() {
    m_animController->Stop();
    // Progress 1 writes the resting blend and lowers the flag, so a new life does not begin with a
    // half-faded hit.
    if (m_isHitBlending) {
        showFlash(1.0F);
    }
}

void SpriteEnemyModel::addAnimation(Animation animation, bool isLoop, float delay) {
    EnqueueByName(clipName(animation), isLoop, delay);
}

void SpriteEnemyModel::PlayByName(std::string_view name, bool isLoop) {
    if (m_animController) {
        m_animController->Play(name, isLoop);
    }
}

void SpriteEnemyModel::EnqueueByName(std::string_view name, bool isLoop, float delay) {
    if (m_animController) {
        m_animController->Enqueue(name, isLoop, delay);
    }
}

void SpriteEnemyModel::changeColor(Color /*color*/) {
    // A hit during a fade starts the fade over.
    m_hitTimer = 0.0F;
    showFlash(0.0F);
}

void SpriteEnemyModel::update() {
    if (m_isHitBlending) {
        m_hitTimer += Time::deltaTime();
        // With a duration of 0.2, a timer at 0.05 gives a progress of 0.25. The least duration
        // keeps a setting of 0 from dividing by zero.
        showFlash(m_hitTimer / std::max(m_flash.duration, HitFlash::kLeastDuration));
    }
}

void SpriteEnemyModel::showFlash(float progress) {
    // The flag falls in the same call that writes the last blend, so `update` then stops. Between
    // a peak of 0.8 and a rest of 0.2, a progress of 0.25 shows 0.65.
    m_isHitBlending = m_animController && progress < 1.0F;
    if (m_animController) {
        m_animController->SetHitBlend(math::lerp(m_flash.peak(), m_flash.rest(), progress));
    }
}

} // namespace zel
