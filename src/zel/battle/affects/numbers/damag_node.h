#pragma once

#include "zel/base/color.h"
#include "zel/battle/core/fwd.h"
#include "zel/platform/scene/component.h"
#include "zel/platform/tweens/tween.h"

#include <string>

namespace zel {

class SavedFields;
class WorldLabel;

/// A hit or a heal as a pooled text label, for the logic module: the core itself shows floating
/// digits. The caller takes the label from its pool and places it. It plays on engine time and then
/// returns by itself.
class DamagNode : public Component {
public:
    static constexpr Color CritColor{1.0F, 0.16F, 0.16F, 1.0F};
    static constexpr Color SuperCritColor{0.867F, 0.18F, 1.0F, 1.0F};
    static constexpr Color DodgeColor{0.16F, 0.16F, 1.0F, 1.0F};
    static constexpr Color ImmuneColor{0.5F, 0.5F, 0.5F, 1.0F};
    static constexpr Color NormalHealColor{0.16F, 1.0F, 0.16F, 1.0F};
    static constexpr Color CritHealColor{0.2F, 1.0F, 0.2F, 1.0F};
    static constexpr Color OverHealColor{0.7F, 1.0F, 0.2F, 1.0F};
    static constexpr Color GoldColor{1.0F, 0.84F, 0.0F, 1.0F};

    void playHurtEnemyEffect(const DamageData& damageData, const TakeDamageData& takeDamageData);
    void playHurtDefencerEffect(const DamageData& damageData, const TakeDamageData& takeDamageData);
    void playHealEnemyEffect(const HealData& healData, const TakeHealData& takeHealData);
    void playHealDefencerEffect(const HealData& healData, const TakeHealData& takeHealData);

    /// Sets the text with its colour and size, and plays nothing.
    void setDamageText(const DamageData& damageData, const TakeDamageData& takeDamageData);

    void savedFields(SavedFields& fields);

    Ref<SceneObject> model; ///< The child that moves, and carries the label.
    Ref<WorldLabel> lbl;
    std::string damageInfo; ///< Filled in debug runs.

private:
    using Animation = void (DamagNode::*)(const Sequence&);

    void setHealText(const HealData& healData, const TakeHealData& takeHealData);
    void setText(std::string_view text, Color color, float fontSize);

    void play(Animation animation);
    void PrepareForAnimation();
    void OnAnimationComplete();
    void RestoreLblColor();

    // Each fills the sequence with its steps.
    void PlayNormalDamageEffect(const Sequence& steps);
    void PlayCriticalDamageEffect(const Sequence& steps);
    void PlaySuperCriticalDamageEffect(const Sequence& steps);
    void PlayDefenderNormalEffect(const Sequence& steps);
    void PlayDefenderCriticalEffect(const Sequence& steps);
    void PlayNormalHealEffect(const Sequence& steps);
    void PlayCriticalHealEffect(const Sequence& steps);
    void PlayOverHealEffect(const Sequence& steps);
    void PlayDefenderNormalHealEffect(const Sequence& steps);
    void PlayDefenderCriticalHealEffect(const Sequence& steps);

    [[nodiscard]] Tween scale(float to, float seconds) const;
    [[nodiscard]] Tween rise(Vector3 to, float seconds) const;
    [[nodiscard]] Tween riseThrough(std::span<const Vector3> points, float seconds) const;
    [[nodiscard]] Tween fade(float to, float seconds) const;
    [[nodiscard]] Tween flash(Color to, float seconds, int loops) const;
    void addWhiteFlash(const Sequence& steps, float seconds, int loops);

    Color m_restoreColor;
};

} // namespace zel
