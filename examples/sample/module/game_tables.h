#pragma once

#include "zel/config/aot_tables.h"
#include "zel/config/config_manager.h"

namespace zel::sample {

/// The battle tables, read from the package's JSON files.
class GameTables final : public cfg::AotTables, public IConfigManager {
public:
    GameTables();

private:
    const cfg::ConfigTable* findTable(TypeKey type) override { return &Get(type); }
};

} // namespace zel::sample
