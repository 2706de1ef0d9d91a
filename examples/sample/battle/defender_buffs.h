#pragma once

#include "zel/base/ref.h"
#include "zel/battle/affects/fwd.h"
#include "zel/battle/core/fwd.h"
#include "zel/battle/units/fwd.h"

#include <vector>

namespace zel::sample {

/// The buffs on one defender. The core runs each buff, and leaves their keeping to the unit.
class DefenderBuffs {
public:
    explicit DefenderBuffs(Attributer& unit) : m_unit(&unit) {}

    /// Starts the buff, or stacks or refreshes the one of its id, as its record says.
    void add(const Ref<BuffData>& record, const Life<Attributer>& source);

    /// For a buff that has ended: takes its gains back and returns it to its pool.
    void remove(AffectBuff& buff);

private:
    struct Carried {
        Ref<AffectBuff> buff;
        Ref<BuffData>
            record; ///< Kept, since the buff is counted out under it even once it is gone.
    };

    void start(const Ref<BuffData>& record, const Life<Attributer>& source);

    Attributer* m_unit;
    std::vector<Carried> m_carried;
};

} // namespace zel::sample
