#pragma once

#include "zel/battle/core/constants/battle_constants.h"
#include "zel/battle/units/fwd.h"
#include "zel/platform/scene/component.h"

#include <optional>
#include <string_view>

namespace zel {

/// How an enemy is drawn. Its node asks for kinds of animation, and the model plays them on a
/// skeleton or on sprite frames. Times are in seconds.
///
/// An enemy without a death clip of its own dies on a second skeleton of its template.
class BaseEnemyModel : public Component {
public:
    using Animation = BattleConstants::Animation;

    [[nodiscard]] const Ref<zel::EnemyNode>& EnemyNode() const { return m_enemyNode; }
    void EnemyNode(const Ref<zel::EnemyNode>& enemyNode) { m_enemyNode = enemyNode; }

    /// The node calls this once, when it is created. That may be before the model wakes.
    virtual void init(zel::EnemyNode& enemyNode);

    /// 0 when there is no such clip.
    [[nodiscard]] virtual float getSkeletonAnimationTime(std::string_view clipName) const = 0;
    virtual void setAnimationTimeScale(float timeScale) = 0;
    virtual void setAnimation(Animation animation, bool isLoop) = 0;
    virtual void addAnimation(Animation animation, bool isLoop, float delay) = 0;
    [[nodiscard]] virtual bool hasDeathAnimation() const = 0;
    [[nodiscard]] virtual float getDeathAnimationDuration() const = 0;

    /// Flashes, for a hit.
    virtual void changeColor(Color color) = 0;

    /// In every frame of a running battle, while the enemy is active.
    virtual void onUpdate() {}

protected:
    [[nodiscard]] std::string_view clipName(Animation animation) const;

    /// True while the enemy appears or revives.
    [[nodiscard]] bool isEntering() const;

    /// A random point in the clip for the walk of a pre-created enemy, so that a crowd of them is
    /// out of step. None for any other request.
    [[nodiscard]] std::optional<float> drawStartTime(Animation animation) const;

    /// An attack does not inherit the speed of the walk before it.
    void resetSpeedFor(Animation animation) const;

    /// Shows the living body and hides the death skeleton.
    void showBody(SceneObject& body) const;
    void dieOnSkeleton(SceneObject& body, bool isLoop) const;

private:
    Ref<zel::EnemyNode> m_enemyNode;
};

} // namespace zel
