#pragma once

#include "zel/battle/affects/base_affect.h"
#include "zel/battle/affects/throws/throw_config.h"

namespace zel {

/// A thrown object that grows and flies to its target on the battle clock. It hits nothing.
class AffectThrow : public BaseAffect {
public:
    /// Takes a `ThrowConfig`.
    void activeAffect(Life<Attributer> owner, std::shared_ptr<BaseAffectConfig> config) override;

    Ref<BulletData> affectData;

protected:
    std::shared_ptr<ThrowConfig> m_affectConfig;
};

} // namespace zel
