/*
 * Turns the outcome of a hit or heal into a digit style, a scale and a text, and spawns them
 * through the defence layer's digits manager. The public methods differ only in the table of looks
 * they pass on, one for each side and kind of event. A hit is first tested for having nothing to
 * show, then for a status word, and only then shown as a number. No state is kept between calls.
 */
#include "zel/battle/affects/numbers/floating_text_helper.h"

#include "zel/battle/affects/numbers/status_word.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/damage/heal_data.h"
#include "zel/presentation/digits/gpu_floating_digits_anim.h"
#include "zel/services/text/string_util.h"

#include <array>

namespace zel {
namespace {

using TextType = GpuFloatingDigitsAnim::FloatingTextType;

// How one text is drawn: the digit style, which also decides on a trailing "!", and its scale.
struct Look {
    TextType type;
    float scale;
};

/// The looks of a number over one side's units.
struct Looks {
    Look critical;
    Look special; ///< A super-critical hit, or a heal beyond full health.
    Look normal;

    [[nodiscard]] Look choose(bool isCritical, bool isSpecial) const {
        // Critical wins when both flags are set.
        if (isCritical) {
            return critical;
        }
        return isSpecial ? special : normal;
    }
};

constexpr Looks kEnemyHurt{{TextType::CriticalDamage, 1.2F},
                           {TextType::SuperCriticalDamage, 1.0F},
                           {TextType::NormalDamage, 1.0F}};
// Walls have no super-critical style, so the special look repeats the normal one. Such a hit
// therefore gets no "!" either, as `ShowFloatingText` goes by the style and not by the flag.
constexpr Looks kWallHurt{{TextType::DefenderCriticalDamage, 1.4F},
                          {TextType::DefenderNormalDamage, 1.2F},
                          {TextType::DefenderNormalDamage, 1.2F}};
constexpr Looks kEnemyHeal{
    {TextType::CriticalHeal, 1.2F}, {TextType::OverHeal, 1.3F}, {TextType::NormalHeal, 1.0F}};
// An over-heal on a wall looks like a normal heal for the same reason.
constexpr Looks kWallHeal{{TextType::DefenderCriticalHeal, 1.4F},
                          {TextType::DefenderNormalHeal, 1.2F},
                          {TextType::DefenderNormalHeal, 1.2F}};

constexpr float kWordScale = 0.67F;

void spawn(Vector3 position, Look look, std::string_view text) {
    BattleAOT::DefenceLayer().getFloatingDigitsManager()->Spawn(look.type, position, text,
                                                                look.scale);
}

void ShowFloatingText(Vector3 position, Look look, int value) {
    std::string text = StringUtil::battleAbbreviateNumber(value);
    // Only this style gets the mark: an abbreviated "950" becomes "950!".
    if (look.type == TextType::SuperCriticalDamage) {
        text += '!';
    }
    spawn(position, look, text);
}

bool tryShowSpecialStatusDamge(Vector3 position, const DamageData& request,
                               const TakeDamageData& outcome) {
    // Indexed by the value of `StatusWord`, so Immune, Dodge and Block must keep the enum's order.
    constexpr std::array kWordTypes{TextType::Immune, TextType::Dodge, TextType::Block};
    const std::optional<StatusWord> word = statusWordOf(request, outcome);
    if (word) {
        spawn(position, {kWordTypes.at(static_cast<std::size_t>(*word)), kWordScale},
              textOf(*word));
    }
    // True means that a word was drawn and the caller must not add a number.
    return word.has_value();
}

void showHurt(Vector3 position, const DamageData& request, const TakeDamageData& outcome,
              const Looks& looks) {
    // A refused hit often has no damage to show, but its word must still appear. With value 0 and
    // `isDodge` the word is drawn; with value 0 and no such flag nothing is.
    const bool isRefused = outcome.isBlock || outcome.isDodge || outcome.isImmune;
    if ((outcome.showDamageValue <= 0 && !isRefused) ||
        tryShowSpecialStatusDamge(position, request, outcome)) {
        return;
    }
    // Only positive values get here, because each refusal flag yields a word above.
    ShowFloatingText(position,
                     looks.choose(outcome.isCrit || outcome.isDeathKill, outcome.isSuperCrit),
                     outcome.showDamageValue);
}

void showHeal(Vector3 position, const TakeHealData& outcome, const Looks& looks) {
    // A heal of zero or less is dropped, as heals have no status words to show instead.
    if (outcome.showHealValue > 0) {
        ShowFloatingText(position, looks.choose(outcome.isCritHeal, outcome.isOverHeal),
                         outcome.showHealValue);
    }
}

} // namespace

void FloatingTextHelper::ShowEnemyHurt(Vector3 position, const DamageData& damageData,
                                       const TakeDamageData& takeDamageData) {
    showHurt(position, damageData, takeDamageData, kEnemyHurt);
}

void FloatingTextHelper::ShowWallHurt(Vector3 position, const DamageData& damageData,
                                      const TakeDamageData& takeDamageData) {
    showHurt(position, damageData, takeDamageData, kWallHurt);
}

void FloatingTextHelper::ShowEnemyHeal(Vector3 position, const HealData& /*healData*/,
                                       const TakeHealData& takeHealData) {
    showHeal(position, takeHealData, kEnemyHeal);
}

void FloatingTextHelper::ShowWallHeal(Vector3 position, const HealData& /*healData*/,
                                      const TakeHealData& takeHealData) {
    showHeal(position, takeHealData, kWallHeal);
}

} // namespace zel
