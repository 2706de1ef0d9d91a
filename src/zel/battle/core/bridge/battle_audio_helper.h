#pragma once

namespace zel {

class AcousticsConfig;

/// Says which sound goes with a buff or an enemy. A lookup is false, and gives null, when there is
/// none. The sound belongs to the helper, so it is played at once and not kept.
class IBattleAudioHelper {
public:
    virtual ~IBattleAudioHelper() = default;

    [[nodiscard]] virtual bool TryGetBuffAudioConfig(int buffId,
                                                     const AcousticsConfig*& buffAudioConfig) = 0;
    [[nodiscard]] virtual bool
    TryGetEnemyMoveAudioConfig(int enemyStyleId, const AcousticsConfig*& moveAudioConfig) = 0;
    [[nodiscard]] virtual bool
    TryGetEnemyAttackAudioConfig(int enemyStyleId, const AcousticsConfig*& attackAudioConfig) = 0;
};

} // namespace zel
