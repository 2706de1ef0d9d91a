/*
 * Picks the word that replaces a hit's number and looks up its translation.
 */
#include "zel/battle/affects/numbers/status_word.h"

#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/damage/damage_data.h"
#include "zel/services/text/i_language_mgr.h"

#include <array>

namespace zel {

std::optional<StatusWord> statusWordOf(const DamageData& request, const TakeDamageData& outcome) {
    // Immunity may come from the request or the outcome, and it hides a dodge or block flagged
    // along with it.
    if (request.isImmune || outcome.isImmune) {
        return StatusWord::Immune;
    }
    if (outcome.isDodge) {
        return StatusWord::Dodge;
    }
    return outcome.isBlock ? std::optional(StatusWord::Block) : std::nullopt;
}

std::string textOf(StatusWord word) {
    // Indexed by the enum's value, so keys and enum must keep one order.
    constexpr std::array kKeys{"/battle/hit/immunity", "/battle/hit/miss", "/battle/hit/block"};
    return BattleAOT::LanguageMgr().getText(kKeys.at(static_cast<std::size_t>(word)));
}

} // namespace zel
