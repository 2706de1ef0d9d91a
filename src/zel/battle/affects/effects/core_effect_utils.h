#pragma once

#include "zel/base/ref.h"
#include "zel/battle/affects/fwd.h"
#include "zel/platform/scene/fwd.h"

namespace zel {

/// The effects that the core plays on enemies, each for 1.5 s, and the slow-down of the battle.
class CoreEffectUtils {
public:
    CoreEffectUtils() = delete;

    static void summonEnemyAppearEffect(const Ref<Transform>& parent);
    static void enemyAppearEffect(const Ref<Transform>& parent);
    static Ref<BattleEffect> enemyTakeHealEffect(const Ref<Transform>& parent);

    /// `duration` is in battle seconds, which pass at the slowed rate.
    static void bulletTimeEffect(float timeScale, float duration);
};

} // namespace zel
