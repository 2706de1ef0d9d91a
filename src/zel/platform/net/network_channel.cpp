/*
 * Drives one packet connection through a non-blocking socket, a little in each `update`. `connect`
 * opens the socket and later frames ask whether it is through. From then on a frame receives,
 * keeps the heartbeat and sends, in that order, so that replies queued by packet handlers can
 * leave in the same frame. Incoming bytes gather in `m_incoming` and are cut alternately into
 * headers and bodies, with `m_header` telling which comes next. Exceptions from connection steps
 * end in `attempt`, which stops the traffic and raises an event.
 */
#include "zel/platform/net/network_channel.h"

#include "zel/platform/engine/engine_log.h"
#include "zel/platform/framework/event_component.h"
#include "zel/platform/net/tcp_socket.h"

#include <array>

namespace zel {
namespace {

// With the limit below, a frame takes in at most 64 * 16 KiB = 1 MiB per channel. The rest waits
// in the system's buffer.
constexpr std::size_t kReadBytes = std::size_t{16} * 1024;

/// A peer that never pauses must not hold up the frame.
constexpr int kMostReadsPerFrame = 64;

template <class Record>
void announce(Record record) {
    if (const Ref<EventComponent> events = FrameworkRegistry::get<EventComponent>()) {
        events->fire(std::move(record));
    }
}

// Null is accepted, and a record that its user has already released is left alone, so it does not
// go back to the pool twice.
void releaseIfHeld(const Ref<IReference>& record) {
    if (record && record->isInUse()) {
        ReferencePool::release(*record);
    }
}

} // namespace

NetworkChannel::NetworkChannel(std::string name, std::shared_ptr<INetworkChannelHelper> helper)
    : m_name(std::move(name)), m_helper(std::move(helper)) {}

NetworkChannel::~NetworkChannel() = default;

template <class Step>
void NetworkChannel::attempt(NetworkErrorCode code, Step&& step) {
    try {
        step();
    } catch (const std::exception& error) {
        // Without a socket there is nothing to close: port 70000, say, makes the `TcpSocket`
        // constructor throw, and the channel stays closed. A broken channel keeps its socket until
        // `close`.
        m_state = m_socket ? State::Broken : State::Closed;
        announce(NetworkErrorEvent{this, code, error.what()});
    }
}

void NetworkChannel::setHandler(int packetId, PacketHandler handler) {
    m_handlers.set(packetId, std::move(handler));
}

void NetworkChannel::connect(const std::string& address, int port, std::any userData) {
    close();
    m_connectUserData = std::move(userData);
    attempt(NetworkErrorCode::ConnectError, [&] {
        m_socket = std::make_unique<TcpSocket>(address, port);
        m_state = State::Connecting;
        // At this point the socket exists but has not begun to connect, so the helper can still
        // set its options through `socket()`.
        m_helper->PrepareForConnecting();
        deref(m_socket).beginConnect();
    });
}

void NetworkChannel::close() {
    // Asks for the socket and not for the state, since a broken channel must be closable too. A
    // second call raises no second event.
    if (!m_socket) {
        return;
    }
    m_socket.reset();
    m_state = State::Closed;
    m_outgoing.clear();
    m_incoming.clear();
    // A header left over here would make the next connection's first bytes count as a body.
    dropHeader();
    announce(NetworkClosedEvent{this});
}

void NetworkChannel::send(Packet& packet) {
    const Ref<IReference> held(packet);
    if (!isConnected()) {
        announce(
            NetworkErrorEvent{this, NetworkErrorCode::SendError, "The channel is not connected."});
    } else {
        attempt(NetworkErrorCode::SerializeError, [&] {
            m_serialized.clear();
            if (!m_helper->Serialize(packet, m_serialized)) {
                throw FormatError("The packet cannot be written.");
            }
            m_outgoing.write(m_serialized.unread());
        });
    }
    // Reached on every outcome above, because `attempt` catches the failure. The caller must not
    // use the packet after `send`.
    releaseIfHeld(held);
}

void NetworkChannel::update(float realElapsedSeconds) {
    // The frame of connecting does no more, so that its event arrives ahead of the first packet.
    if (m_state == State::Connecting) {
        attempt(NetworkErrorCode::ConnectError, [this] { finishConnecting(); });
        return;
    }
    if (isConnected()) {
        attempt(NetworkErrorCode::ReceiveError, [this] { receive(); });
    }
    // The state is asked again before each step, as the one before it may have closed or broken
    // the channel.
    if (isConnected()) {
        beat(realElapsedSeconds);
    }
    if (isConnected()) {
        attempt(NetworkErrorCode::SendError, [this] { sendQueued(); });
    }
}

void NetworkChannel::shutDown() {
    close();
    m_helper->Shutdown();
    expireHandles();
}

void NetworkChannel::finishConnecting() {
    // While this is false the state stays Connecting, and the next frame asks again. A refused
    // connection throws and becomes a ConnectError.
    if (m_socket->finishConnect()) {
        m_localEndPoint = m_socket->localEndPoint();
        m_remoteEndPoint = m_socket->remoteEndPoint();
        m_state = State::Connected;
        m_secondsSinceHeartBeat = 0.0F;
        m_unansweredHeartBeats = 0;
        announce(NetworkConnectedEvent{this, std::exchange(m_connectUserData, {})});
    }
}

void NetworkChannel::sendQueued() {
    if (!m_outgoing.unread().empty()) {
        // The socket may take less than it is offered. If it takes 4000 of 10000 bytes, the other
        // 6000 stay queued for the next frame.
        m_outgoing.read(m_socket->send(m_outgoing.unread()));
        m_outgoing.dropRead();
    }
}

void NetworkChannel::receive() {
    std::array<std::uint8_t, kReadBytes> buffer;
    for (int reads = 0; reads < kMostReadsPerFrame && isConnected(); ++reads) {
        const std::optional<std::size_t> count = m_socket->receive(buffer);
        if (!count) {
            close();
        }
        // Covers both a peer that has closed its end and a socket that has nothing more for now.
        if (count.value_or(0) == 0) {
            return;
        }
        m_incoming.write(ByteView(buffer).first(*count));
        while (isConnected() && readNext()) {
        }
        // Removes only what was read. The start of an unfinished header or body stays, and the
        // next read is added to it.
        m_incoming.dropRead();
    }
}

void NetworkChannel::beat(float realElapsedSeconds) {
    // Time adds up even while the heartbeat is off, so switching it on after a long pause can send
    // one in the next frame.
    m_secondsSinceHeartBeat += realElapsedSeconds;
    if (m_heartBeatInterval <= 0.0F || m_secondsSinceHeartBeat < m_heartBeatInterval) {
        return;
    }
    m_secondsSinceHeartBeat = 0.0F;
    if (!m_helper->SendHeartBeat()) {
        return;
    }
    // The count is taken before it grows, so the first heartbeat reports nothing. With a 30 second
    // interval and a silent peer, the one at 60 seconds reports 1 and the one at 90 reports 2.
    // `readBody` sets the count back to 0.
    if (const int missCount = m_unansweredHeartBeats++; missCount > 0) {
        announce(NetworkMissHeartBeatEvent{this, missCount});
    }
}

bool NetworkChannel::readNext() {
    // An empty body needs 0 bytes, so it is read at once, without waiting for more to arrive.
    const std::size_t needed = m_header ? m_header->bodyLength() : m_helper->PacketHeaderLength();
    if (m_incoming.unread().size() < needed) {
        return false;
    }
    m_piece.clear();
    m_piece.write(m_incoming.read(needed));
    std::any customErrorData;
    if (m_header) {
        attempt(NetworkErrorCode::DeserializePacketError, [&] { readBody(customErrorData); });
    } else {
        attempt(NetworkErrorCode::DeserializePacketHeaderError,
                [&] { readHeader(customErrorData); });
    }
    if (customErrorData.has_value()) {
        announce(NetworkCustomErrorEvent{this, std::move(customErrorData)});
    }
    // True even after a failure: the piece is used up, and the loop in `receive` stops because the
    // channel is no longer connected.
    return true;
}

void NetworkChannel::readHeader(std::any& customErrorData) {
    m_header = m_helper->DeserializePacketHeader(m_piece, customErrorData);
    // `readNext` compares the length as an unsigned number, in which a negative one would become
    // huge and never be reached.
    if (!m_header || m_header->bodyLength() < 0) {
        throw FormatError("The packet's header is not valid.");
    }
}

void NetworkChannel::readBody(std::any& customErrorData) {
    const Ref<Packet> packet = m_helper->DeserializePacket(m_header, m_piece, customErrorData);
    if (!packet) {
        throw FormatError("The packet's body is not valid.");
    }
    // Done before the handler runs, which may close the channel. The header is let go without a
    // release here; after a failure above it stays held until `close`.
    m_header = nullptr;
    m_unansweredHeartBeats = 0;
    // Guarded apart from `attempt`, so that a handler's exception is not taken for a bad packet
    // and does not break the connection.
    runGuarded([&] { m_handlers.valueOr(packet->Id(), m_defaultHandler)(*packet); });
    releaseIfHeld(packet);
}

void NetworkChannel::dropHeader() {
    releaseIfHeld(std::exchange(m_header, nullptr));
}

} // namespace zel
