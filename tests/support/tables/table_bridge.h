#pragma once

#include "zel/services/bridge/service_bridge.h"

namespace zel::test {

/// Serves tables to the running engine for as long as it lives, where there is no battle.
class TableBridge final : public IServiceBridge {
public:
    explicit TableBridge(IConfigManager* configManager) : tables(configManager) {
        ServiceBridge::source() = [this] { return this; };
    }
    TableBridge(const TableBridge&) = delete;
    TableBridge& operator=(const TableBridge&) = delete;
    ~TableBridge() override { ServiceBridge::source() = nullptr; }

    IConfigManager* GetConfigManager() override { return tables; }
    ILanguageMgr* GetLanguageMgr() override { return nullptr; }

    IConfigManager* tables;
};

} // namespace zel::test
