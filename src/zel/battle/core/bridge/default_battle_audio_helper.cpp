/*
 * Answers each sound lookup from the matching battle audio table, keyed by buff id or enemy style
 * id, and derives the success flag from the pointer found.
 */
#include "zel/battle/core/bridge/default_battle_audio_helper.h"

#include "zel/battle/core/constants/battle_audio.h"

namespace zel {

namespace BattleAudio = BattleConstants::BattleAudio;

bool DefaultBattleAudioHelper::TryGetBuffAudioConfig(int buffId,
                                                     const AcousticsConfig*& buffAudioConfig) {
    // The output is overwritten even on a miss, so a caller can't keep an earlier value in it as a
    // default.
    buffAudioConfig = BattleAudio::Buff().valueOr(buffId);
    return buffAudioConfig != nullptr;
}

bool DefaultBattleAudioHelper::TryGetEnemyMoveAudioConfig(int enemyStyleId,
                                                          const AcousticsConfig*& moveAudioConfig) {
    moveAudioConfig = BattleAudio::EnemyMove().valueOr(enemyStyleId);
    return moveAudioConfig != nullptr;
}

bool DefaultBattleAudioHelper::TryGetEnemyAttackAudioConfig(
    int enemyStyleId, const AcousticsConfig*& attackAudioConfig) {
    attackAudioConfig = BattleAudio::EnemyAttack().valueOr(enemyStyleId);
    return attackAudioConfig != nullptr;
}

} // namespace zel
