/*
 * Picks a row of the server list and hands out the current socket and HTTP endpoints. The list is
 * loaded and parsed anew for each selection, so the static getters follow the stored server name
 * of the moment. A configuration that is already built keeps the address it took in its
 * constructor and does not follow a later change of that name.
 */
#include "zel/product/server_config.h"

#include "zel/base/json_members.h"
#include "zel/base/text.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/product/product_settings.h"
#include "zel/services/resources/resource_mgr.h"

#include <algorithm>

namespace zel {
namespace {

using ServerItem = ServerConfig::ServerItem;

constexpr std::string_view kServerListPath = "Assets/HotModules/Custom/serverlist.json";
constexpr std::string_view kHostPlaceholder = "{xxx}";

// Holds a copy of the row, because the list it comes from lives only as long as `selectServer`
// runs.
struct Selection {
    int index = 0;
    ServerItem server;
};

std::vector<ServerItem> parseServerList(std::string_view text) {
    const Json rows = Json::parse(text);
    std::vector<ServerItem> servers;
    for (const Json& row : rows.asArray()) {
        servers.push_back({.id = intMember(row, "id"),
                           .name = textMember(row, "name"),
                           .url = textMember(row, "url"),
                           .urlGm = textMember(row, "urlGm")});
    }
    return servers;
}

std::vector<ServerItem> readServerList() {
    // Both kinds of failure end as an empty list, which `selectServer` reports as no selection.
    // Other exceptions pass through.
    try {
        return parseServerList(ResourceMgr::Instance().loadJson(kServerListPath).value_or("[]"));
    } catch (const FormatError&) {
        return {};
    } catch (const IoError&) {
        return {};
    }
}

std::optional<Selection> selectServer() {
    const std::string name = SettingsStore::getString("currentServerName");
    const std::vector<ServerItem> servers = readServerList();
    if (servers.empty()) {
        return std::nullopt;
    }
    auto chosen = std::ranges::find(servers, name, &ServerItem::name);
    // Falling back to the first row means that a list with rows always yields a selection.
    if (chosen == servers.end()) {
        EngineLog::error("ServerConfig: currentServerName not found in LocalServerList");
        chosen = servers.begin();
    }
    return Selection{.index = static_cast<int>(chosen - servers.begin()), .server = *chosen};
}

const std::string& currentOf(const std::vector<std::string>& servers, int& index) {
    // The wrapped index is written back: 5 with three servers becomes 2. An empty list skips the
    // remainder, which would divide by zero, and is left to `checkedAt` to report.
    if (!servers.empty()) {
        index %= static_cast<int>(servers.size());
    }
    return checkedAt(servers, index);
}

} // namespace

ServerConfig::ServerConfig(EntranceType entrance, std::vector<std::string> socketServers,
                           std::vector<std::string> httpServers)
    : Entrance(entrance),
      m_socketServers(std::move(socketServers)),
      m_httpServers(std::move(httpServers)) {
    if (entrance != EntranceType::Local) {
        return;
    }
    if (const std::optional<Selection> selection = selectServer()) {
        // Asked for only once a row is selected, so a missing setting throws only then. The single
        // address built from it replaces the socket servers that were passed in; without a
        // selection those stay.
        const std::string& host = ProductSettings::current().text(ProductSetting::DevelopHost);
        m_socketServers = {replaceAll(selection->server.url, kHostPlaceholder, host)};
    }
}

int ServerConfig::getServerIndex() {
    const std::optional<Selection> selection = selectServer();
    return selection ? selection->index : 0;
}

std::string ServerConfig::getServerUrlGm() {
    const std::optional<Selection> selection = selectServer();
    if (!selection) {
        return {};
    }
    return replaceAll(selection->server.urlGm, kHostPlaceholder,
                      SettingsStore::getString("ServerListJsonUrl"));
}

const std::string& ServerConfig::SocketServer() {
    return currentOf(m_socketServers, m_socketServerIndex);
}

const std::string& ServerConfig::HttpServer() {
    return currentOf(m_httpServers, m_httpServerIndex);
}

} // namespace zel
