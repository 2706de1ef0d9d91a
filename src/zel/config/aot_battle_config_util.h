#pragma once

#include "zel/config/fwd.h"

namespace zel {

/// The battle's one door to the tables. It holds none: each call asks the logic module's
/// `IConfigManager`, and throws `NullReferenceError` while the bridge is not set.
class AotBattleConfigUtil {
public:
    AotBattleConfigUtil() = delete;

    // A missing row is logged as an error and gives null; the caller decides how play goes on.
    [[nodiscard]] static const cfg::battle::SkillGain* getSkillGain(int gainId);
    [[nodiscard]] static const cfg::battle::SkillAffect* getAffectConfig(int affectId);
    [[nodiscard]] static const cfg::battle::SkillProjectileAffect* getBulletConfig(int bulletId);
    [[nodiscard]] static const cfg::battle::Buff* getBuffConfig(int id);
    [[nodiscard]] static const cfg::battle::SkillCall* getCallConfig(int id);
    [[nodiscard]] static const cfg::battle::Monster* getEnemyConfig(int enemyId);
    [[nodiscard]] static const cfg::battle::Skill* getSkillConfig(int skillId);
    [[nodiscard]] static const cfg::battle::SkillEvent* getSkillEventConfig(int eventId);

    /// The first card in file order that grants the skill event, or 0.
    [[nodiscard]] static int getEventUnlockCardId(int eventId);

    // From the first row of `TbConstantsBattle`; an empty table throws `OutOfRangeError`.
    // A value other than 0 is kept for good, even if the module later serves other tables.
    [[nodiscard]] static int MonsterAtkMin();
    [[nodiscard]] static int MonsterSpeedMin();
    /// In seconds.
    [[nodiscard]] static float MonsterCreateAudioCd();
};

} // namespace zel
