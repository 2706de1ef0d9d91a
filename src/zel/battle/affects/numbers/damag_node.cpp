/*
 * Words a pooled label with the outcome of a hit or heal, then runs one motion on it and gives it
 * back. Each public play method first sets text, colour and size, then picks a sequence builder by
 * the outcome's flags. `play` resets the label, lets that builder fill a new sequence and hooks
 * the return to the pool onto its end. The text must be set before `play`, because some builders
 * save the label's colour so as to restore it after a flash.
 */
#include "zel/battle/affects/numbers/damag_node.h"

#include "zel/base/format.h"
#include "zel/battle/affects/defence_util.h"
#include "zel/battle/affects/numbers/status_word.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/constants/battle_settings.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/platform/text/world_label.h"
#include "zel/services/resources/ui_util.h"
#include "zel/services/text/string_util.h"

#include <array>

namespace zel {
namespace {

constexpr float kNormalFontSize = 50.0F;
constexpr float kCritHealFontSize = 65.0F;
constexpr float kLargeFontSize = 70.0F;

// A death kill borrows the critical look, so both flags share one colour, size and motion.
bool looksCritical(const TakeDamageData& outcome) {
    return outcome.isCrit || outcome.isDeathKill;
}

} // namespace

void DamagNode::savedFields(SavedFields& fields) {
    fields("model", model);
    fields("lbl", lbl);
}

void DamagNode::playHurtEnemyEffect(const DamageData& damageData,
                                    const TakeDamageData& takeDamageData) {
    setDamageText(damageData, takeDamageData);
    // Critical outranks super-critical here and in `setDamageText`, so a hit with both flags gets
    // matching number and motion.
    if (looksCritical(takeDamageData)) {
        play(&DamagNode::PlayCriticalDamageEffect);
    } else if (takeDamageData.isSuperCrit) {
        play(&DamagNode::PlaySuperCriticalDamageEffect);
    } else {
        play(&DamagNode::PlayNormalDamageEffect);
    }
}

void DamagNode::playHurtDefencerEffect(const DamageData& damageData,
                                       const TakeDamageData& takeDamageData) {
    setDamageText(damageData, takeDamageData);
    // Defenders have no super-critical motion: such a hit moves like a normal one, though its text
    // keeps the large size and the "!".
    play(looksCritical(takeDamageData) ? &DamagNode::PlayDefenderCriticalEffect
                                       : &DamagNode::PlayDefenderNormalEffect);
}

void DamagNode::playHealEnemyEffect(const HealData& healData, const TakeHealData& takeHealData) {
    setHealText(healData, takeHealData);
    if (takeHealData.isCritHeal) {
        play(&DamagNode::PlayCriticalHealEffect);
    } else if (takeHealData.isOverHeal) {
        play(&DamagNode::PlayOverHealEffect);
    } else {
        play(&DamagNode::PlayNormalHealEffect);
    }
}

void DamagNode::playHealDefencerEffect(const HealData& healData, const TakeHealData& takeHealData) {
    setHealText(healData, takeHealData);
    // An over-heal on a defender likewise plays the normal motion under its "!!" text.
    play(takeHealData.isCritHeal ? &DamagNode::PlayDefenderCriticalHealEffect
                                 : &DamagNode::PlayDefenderNormalHealEffect);
}

void DamagNode::setDamageText(const DamageData& damageData, const TakeDamageData& takeDamageData) {
    // Indexed by the value of `StatusWord`, so the order must follow that enum: Block is 2 and
    // gives white. A word added there without a colour here makes `at` throw.
    constexpr std::array kWordColors{ImmuneColor, DodgeColor, Color::white()};
    const std::string number = StringUtil::battleAbbreviateNumber(takeDamageData.showDamageValue);
    // A word replaces the number even on a critical hit, at the normal size.
    if (const std::optional<StatusWord> word = statusWordOf(damageData, takeDamageData)) {
        setText(textOf(*word), kWordColors.at(static_cast<std::size_t>(*word)), kNormalFontSize);
    } else if (looksCritical(takeDamageData)) {
        setText(number, CritColor, kLargeFontSize);
    } else if (takeDamageData.isSuperCrit) {
        setText(number + "!", SuperCritColor, kLargeFontSize);
    } else {
        setText(number, Color::white(), kNormalFontSize);
    }

    if (BattleSettings::IsDebug()) {
        damageInfo = formatText("造成伤害信息:\n{0}\n\n接受伤害信息:\n{1}", damageData.damageInfo,
                                takeDamageData.takeDamageInfo);
    }
}

void DamagNode::setHealText(const HealData& healData, const TakeHealData& takeHealData) {
    const std::string number = "+" + StringUtil::battleAbbreviateNumber(takeHealData.showHealValue);
    if (takeHealData.isCritHeal) {
        setText(number + "!", CritHealColor, kCritHealFontSize);
    } else if (takeHealData.isOverHeal) {
        setText(number + "!!", OverHealColor, kLargeFontSize);
    } else {
        setText(number, NormalHealColor, kNormalFontSize);
    }

    if (BattleSettings::IsDebug()) {
        damageInfo = formatText("造成治疗信息:\n{0}\n\n接受治疗信息:\n{1}", healData.healInfo,
                                takeHealData.takeHealInfo);
    }
}

void DamagNode::setText(std::string_view text, Color color, float fontSize) {
    lbl->text(text);
    lbl->color(color);
    lbl->fontSize(fontSize);
}

void DamagNode::play(Animation animation) {
    // The reset comes first, since a label from the pool still has the faded alpha and the scale
    // of its last run.
    PrepareForAnimation();
    const Sequence steps = Sequence::create();
    (this->*animation)(steps);
    steps.onComplete({this, &DamagNode::OnAnimationComplete});
    DefenceUtil::setBattleSpeed(sceneObject());
}

void DamagNode::PrepareForAnimation() {
    // From scale zero the first scale step of each builder makes the label pop up. Every builder
    // ends by fading to zero, hence the full alpha here.
    model->transform().localPosition({});
    model->transform().localScale({});
    lbl->alpha(1.0F);
}

void DamagNode::OnAnimationComplete() {
    UiUtil::enterPool(BattleConstants::Prefab::HurtNum, sceneObject(), true);
}

void DamagNode::RestoreLblColor() {
    // Runs inside the sequence, after the flash for which `addWhiteFlash` saved this colour.
    lbl->color(m_restoreColor);
}

} // namespace zel
