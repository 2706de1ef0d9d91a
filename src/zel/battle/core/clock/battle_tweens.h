#pragma once

#include "zel/base/ordered_set.h"
#include "zel/platform/tweens/tween.h"

namespace zel {

/// The tweens that follow `BattleTime`. A tween that has died ignores every call, so it need not
/// report its end: dead ones are swept out whenever the set has doubled.
class BattleTweens {
public:
    /// False for a tween that is dead, or here already.
    bool add(const Tween& tween);
    void remove(const Tween& tween) { m_tweens.erase(tween); }
    void clear() { m_tweens.clear(); }

    void setTimeScale(float scale) const;
    void killAll();

private:
    static constexpr std::size_t kLeastSweepSize = 64;

    OrderedSet<Tween> m_tweens;
    std::size_t m_sweepSize = kLeastSweepSize;
};

} // namespace zel
