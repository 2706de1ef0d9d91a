#pragma once

#include "zel/product/run_mode.h"

namespace zel {

/// The server endpoints of one entrance, and which of them are current.
///
/// The local entrance takes its socket server from the server list: the row that the setting
/// "currentServerName" names, or else the first. A list that cannot be read has no rows.
class ServerConfig {
public:
    struct ServerItem {
        int id = 0;
        std::string name;
        std::string url;   ///< "{xxx}" stands for the development host.
        std::string urlGm; ///< "{xxx}" stands for the setting "ServerListJsonUrl".
    };

    ServerConfig(EntranceType entrance, std::vector<std::string> socketServers,
                 std::vector<std::string> httpServers);

    /// The selected row of the server list; 0 without rows.
    [[nodiscard]] static int getServerIndex();

    /// The selected row's management address; "" without rows.
    [[nodiscard]] static std::string getServerUrlGm();

    // These wrap their index around the list first. An empty list throws `OutOfRangeError`.
    [[nodiscard]] const std::string& SocketServer();
    [[nodiscard]] const std::string& HttpServer();

    void SetSocketServerIndex(int index) { m_socketServerIndex = index; }
    [[nodiscard]] int GetSocketServerCount() const {
        return static_cast<int>(m_socketServers.size());
    }

    EntranceType Entrance;

private:
    int m_socketServerIndex = 0;
    std::vector<std::string> m_socketServers;
    int m_httpServerIndex = 0;
    std::vector<std::string> m_httpServers;
};

} // namespace zel
