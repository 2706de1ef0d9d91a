#pragma once

#include "zel/battle/affects/base_affect_config.h"

namespace zel {

/// The settings of one running buff.
class BuffConfig : public BaseAffectConfig {
public:
    explicit BuffConfig(const Ref<BuffData>& data);

    Ref<BuffData> buffData;
};

} // namespace zel
