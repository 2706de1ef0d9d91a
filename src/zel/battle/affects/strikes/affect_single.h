#pragma once

#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/strikes/single_config.h"

namespace zel {

/// One hit per tick on one chosen unit. An enemy's strike is dealt directly, without hit events.
class AffectSingle : public BaseAffect {
public:
    /// Takes a `SingleConfig`.
    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override;
    [[nodiscard]] AffectExecuteData executeAffect() override;

    Ref<AffectData> affectData;
    Life<Attributer> targetAttributer;

protected:
    std::shared_ptr<SingleConfig> m_affectConfig;
};

} // namespace zel
