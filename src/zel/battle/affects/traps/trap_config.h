#pragma once

#include "zel/battle/affects/base_affect_config.h"

namespace zel {

/// The settings of a mine, which looks for enemies every 0.1 s until it goes off.
class TrapConfig : public BaseAffectConfig {
public:
    explicit TrapConfig(const Ref<CallData>& data);

    Ref<CallData> affectData;
};

} // namespace zel
