#pragma once

namespace zel {
namespace Battle {

/// The battle's debug switches. One is on only inside the editor, when the local settings hold 1
/// under its key. All are read at the first use of any, so a change takes a restart.
class BattleSettings {
public:
    BattleSettings() = delete;

    /// Gains, hits and heals explain themselves in text.
    [[nodiscard]] static bool IsDebug();
    [[nodiscard]] static bool IsShowLevelInfo();
    [[nodiscard]] static bool IsShowEnemyHealth();
    [[nodiscard]] static bool IsShowBuffInfo();
    [[nodiscard]] static bool IsShowEnemyInfo();
    [[nodiscard]] static bool IsDefenceTest();
};

} // namespace Battle

using Battle::BattleSettings;

} // namespace zel
