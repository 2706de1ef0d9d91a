#pragma once

#include "zel/battle/affects/strikes/single_config.h"

namespace zel {

/// The settings of a self-destruction. It is timed like a single strike, but its target is not
/// read.
class SuicideConfig : public SingleConfig {
public:
    using SingleConfig::SingleConfig;
};

} // namespace zel
