/*
 * Keeps the tweens that take the battle's scale and passes each change of it on to them.
 */
#include "zel/battle/core/clock/battle_tweens.h"

#include <algorithm>

namespace zel {

bool BattleTweens::add(const Tween& tween) {
    if (m_tweens.size() >= m_sweepSize) {
        m_tweens.eraseIf([](const Tween& listed) { return !listed; });
        // With 100 left the next sweep comes at 200; with 10 it comes at 64.
        m_sweepSize = std::max(kLeastSweepSize, 2 * m_tweens.size());
    }
    return tween && m_tweens.insert(tween);
}

void BattleTweens::setTimeScale(float scale) const {
    for (const Tween& tween : m_tweens) {
        tween.timeScale(scale);
    }
}

void BattleTweens::killAll() {
    for (const Tween& tween : m_tweens) {
        tween.kill();
    }
    m_tweens.clear();
}

} // namespace zel
