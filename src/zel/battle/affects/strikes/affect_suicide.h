#pragma once

#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/strikes/suicide_config.h"

namespace zel {

/// A self-destruction: the owner deals all its remaining health to itself.
class AffectSuicide : public BaseAffect {
public:
    /// Takes a `SuicideConfig`.
    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override;
    [[nodiscard]] AffectExecuteData executeAffect() override;

    Ref<AffectData> affectData;
    Life<Attributer> targetAttributer;

protected:
    std::shared_ptr<SuicideConfig> m_affectConfig;
};

} // namespace zel
