#pragma once

#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/traps/trap_config.h"

namespace zel {

/// A mine that goes off once, when enemies stand in it. It deals no damage: its events do the work.
class AffectTrap : public BaseAffect {
public:
    /// Takes a `TrapConfig`.
    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override;
    [[nodiscard]] AffectExecuteData executeAffect() override;

    Ref<CallData> affectData;

protected:
    std::shared_ptr<TrapConfig> m_affectConfig;
};

} // namespace zel
