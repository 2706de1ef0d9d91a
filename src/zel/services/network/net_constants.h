#pragma once

#include <string_view>

namespace zel {

/// The constants of the game's socket protocol; see docs/formats/packets.md.
struct NetConstants {
    static constexpr int PacketHeaderLength = 8;
    static constexpr int PacketMaxSize = 1048576; ///< The longest body, in bytes.
    static constexpr int MaxMissHeartBeatCount = 5;

    // For the logic module, which opens and reconnects the channels.
    static constexpr std::string_view GatewayChannelName = "Gateway";
    static constexpr std::string_view HallChannelName = "Hall";
    static constexpr int MaxAutoReconnectTimes = 5;
    static constexpr int SocketConnectTimeoutMs = 10000;
};

} // namespace zel
