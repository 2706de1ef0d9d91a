#pragma once

#include "zel/base/delegate.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/net/channel_helper.h"
#include "zel/platform/net/memory_stream.h"
#include "zel/platform/net/network_events.h"

namespace zel {

class TcpSocket;

/// A TCP connection that carries packets and keeps a heartbeat. `NetworkComponent` owns it, and
/// the frame loop moves its bytes without ever blocking.
///
/// Failures are raised as events (network_events.h). After one that concerns the connection the
/// channel moves nothing more until it is connected anew; closing it is up to the listener.
class NetworkChannel final : public Tracked {
public:
    /// The packet returns to its pool after the call. A handler may do anything to the channel.
    using PacketHandler = Action<Packet&>;

    NetworkChannel(std::string name, std::shared_ptr<INetworkChannelHelper> helper);
    ~NetworkChannel() override;

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] bool isConnected() const { return m_state == State::Connected; }

    /// Null while the channel is closed.
    [[nodiscard]] TcpSocket* socket() const { return m_socket.get(); }

    // Those of the latest connection, also after it has been closed.
    [[nodiscard]] const std::string& localEndPoint() const { return m_localEndPoint; }
    [[nodiscard]] const std::string& remoteEndPoint() const { return m_remoteEndPoint; }

    /// In unscaled seconds; 0 switches the heartbeat off.
    [[nodiscard]] float heartBeatInterval() const { return m_heartBeatInterval; }
    void heartBeatInterval(float seconds) { m_heartBeatInterval = seconds; }

    void setHandler(int packetId, PacketHandler handler);

    /// For the packets whose id has no handler of its own.
    void setDefaultHandler(PacketHandler handler) { m_defaultHandler = std::move(handler); }

    /// Takes a numeric IPv4 or IPv6 address. An earlier connection is closed first.
    void connect(const std::string& address, int port, std::any userData = {});

    /// Drops whatever has not been sent. Does nothing while the channel is closed.
    void close();

    /// Queues the packet, which must come from the `ReferencePool`, and releases it.
    void send(Packet& packet);

private:
    friend class NetworkComponent;

    enum class State : std::uint8_t { Closed, Connecting, Connected, Broken };

    void update(float realElapsedSeconds);
    void shutDown();

    void finishConnecting();
    void sendQueued();
    void receive();
    void beat(float realElapsedSeconds);

    /// False when the bytes received so far hold nothing more.
    bool readNext();
    void readHeader(std::any& customErrorData);
    void readBody(std::any& customErrorData);
    void dropHeader();

    /// Runs one step of the connection. If it throws, the connection breaks with this code.
    template <class Step>
    void attempt(NetworkErrorCode code, Step&& step);

    std::string m_name;
    std::shared_ptr<INetworkChannelHelper> m_helper;
    OrderedMap<int, PacketHandler> m_handlers;
    PacketHandler m_defaultHandler;

    State m_state = State::Closed;
    std::unique_ptr<TcpSocket> m_socket;
    std::any m_connectUserData;
    std::string m_localEndPoint;
    std::string m_remoteEndPoint;

    MemoryStream m_outgoing;
    MemoryStream m_incoming;
    MemoryStream m_serialized;   ///< One outgoing packet, which is queued only when it is whole.
    MemoryStream m_piece;        ///< One incoming header or body, as the helper sees it.
    Ref<IPacketHeader> m_header; ///< Of the packet whose body is still arriving.

    float m_heartBeatInterval = 30.0F;
    float m_secondsSinceHeartBeat = 0.0F;
    int m_unansweredHeartBeats = 0;
};

} // namespace zel
