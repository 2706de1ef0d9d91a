/*
 * Declares the stateless sound lookup that the battle starts with; its three overrides share one
 * contract and differ only in the table and the kind of id they use.
 */
#pragma once

#include "zel/battle/core/bridge/battle_audio_helper.h"

namespace zel {

/// Looks sounds up in `BattleConstants::BattleAudio`.
class DefaultBattleAudioHelper : public IBattleAudioHelper {
public:
    bool TryGetBuffAudioConfig(int buffId, const AcousticsConfig*& buffAudioConfig) override;
    bool TryGetEnemyMoveAudioConfig(int enemyStyleId,
                                    const AcousticsConfig*& moveAudioConfig) override;
    bool TryGetEnemyAttackAudioConfig(int enemyStyleId,
                                      const AcousticsConfig*& attackAudioConfig) override;
};

} // namespace zel
