/*
 * Connects a network channel to the game's packet format and to its connection events. Outgoing
 * packets are laid out in one reused buffer and written to the stream in one go. Incoming ones
 * take two steps: the header is read and checked first, then handed back to be joined with its
 * body. `Initialize` sets the cipher key and subscribes the event handlers, and `Shutdown` undoes
 * the subscriptions. The handlers ignore events of other channels, log, and pass the event on to
 * the callbacks.
 */
#include "zel/services/network/network_channel_helper.h"

#include "zel/base/little_endian.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/framework/event_component.h"
#include "zel/platform/framework/framework_log.h"
#include "zel/platform/net/network_channel.h"
#include "zel/platform/net/tcp_socket.h"
#include "zel/product/product_settings.h"
#include "zel/services/ciphers/c_enc.h"
#include "zel/services/network/binary_packet.h"
#include "zel/services/network/stream_extension.h"

namespace zel {
namespace {

constexpr int kSocketBufferBytes = 65536;
constexpr std::string_view kCloseActionTypeName = "Action<const NetworkClosedEvent&>";

template <class Number>
Number readNumber(MemoryStream& source) {
    // Reading moves the stream on, so the order of calls must follow the order of the fields on
    // the wire.
    return readLittleEndian<Number>(source.read(sizeof(Number)));
}

} // namespace

NetworkChannelHelper::NetworkChannelHelper() {
    // Room for the largest packet, 8 + 1048576 bytes, so `Serialize` does not have to grow the
    // buffer.
    m_outgoing.reserve(NetConstants::PacketHeaderLength + NetConstants::PacketMaxSize);
}

// Subscribing and unsubscribing both run through this one list, so a handler added here is covered
// by both. The handlers are built anew on each run, so removal relies on them matching the
// subscribed ones by object and method. The helper must already be owned by a `shared_ptr`, or
// `shared_from_this` throws; that rules out a call from the constructor.
template <class Visit>
void NetworkChannelHelper::forEachHandler(Visit visit) {
    // Each handler keeps the helper alive, since a callback may destroy its channel.
    const std::shared_ptr<NetworkChannelHelper> self = shared_from_this();
    visit(Action<const NetworkConnectedEvent&>(self, &NetworkChannelHelper::onConnected));
    visit(Action<const NetworkClosedEvent&>(self, &NetworkChannelHelper::onClosed));
    visit(Action<const NetworkMissHeartBeatEvent&>(self, &NetworkChannelHelper::onMissHeartBeat));
    visit(Action<const NetworkErrorEvent&>(self, &NetworkChannelHelper::onError));
    visit(Action<const NetworkCustomErrorEvent&>(self, &NetworkChannelHelper::onCustomError));
}

void NetworkChannelHelper::Initialize(NetworkChannel& channel) {
    // The key belongs to `CEnc` and not to this channel. `FileUtils::WriteFileEnc` and
    // `ReadFileEnc` use it too, so setting it here also decides how those files are scrambled from
    // now on.
    CEnc::SetKey(ProductSettings::current().text(ProductSetting::NetworkKey));
    m_channel = channel;
    const Ref<EventComponent> events = FrameworkRegistry::get<EventComponent>();
    forEachHandler([&](const auto& handler) { events->subscribe(handler); });
}

// Needed to let go of the helper, since the subscribed handlers hold shared ownership of it. The
// event component may already be gone, in which case there is nothing to unsubscribe from.
void NetworkChannelHelper::Shutdown() {
    m_channel = nullptr;
    if (const Ref<EventComponent> events = FrameworkRegistry::get<EventComponent>()) {
        forEachHandler([&](const auto& handler) { events->unsubscribe(handler); });
    }
}

void NetworkChannelHelper::PrepareForConnecting() {
    TcpSocket& socket = deref(m_channel->socket());
    socket.receiveBufferSize(kSocketBufferBytes);
    socket.sendBufferSize(kSocketBufferBytes);
}

// The checks come before any writing, so a refused packet leaves the destination untouched. On the
// wire stand four bytes of body length, two of command and two of flags, then the body: three
// bytes of data make 11 in all, with 3 in the length field.
bool NetworkChannelHelper::Serialize(const Packet& packet, MemoryStream& destination) {
    const auto* const binary = dynamic_cast<const BinaryPacket*>(&packet);
    if (binary == nullptr || !binary->Header ||
        std::ssize(binary->Data) > NetConstants::PacketMaxSize) {
        return false;
    }
    m_outgoing.clear();
    appendLittleEndian(m_outgoing, static_cast<std::uint32_t>(binary->Data.size()));
    appendLittleEndian(m_outgoing, static_cast<std::uint16_t>(binary->Id()));
    appendLittleEndian(m_outgoing, binary->Header->Flags);
    m_outgoing.insert(m_outgoing.end(), binary->Data.begin(), binary->Data.end());
    // Scrambles the copy in the buffer, so the packet keeps its plain data. The header is left out
    // because the receiver must read the length and flags before it can restore the body.
    if (binary->Header->isScrambled()) {
        CEnc::Enc(std::span(m_outgoing).subspan(NetConstants::PacketHeaderLength));
    }
    destination.write(m_outgoing);
    return true;
}

Ref<IPacketHeader> NetworkChannelHelper::DeserializePacketHeader(MemoryStream& source,
                                                                 std::any& customErrorData) {
    customErrorData.reset();
    if (StreamExtension::GetReadableBytes(source) < NetConstants::PacketHeaderLength) {
        FrameworkLog::warning("Packet header length is invalid.");
        return nullptr;
    }
    // Read as unsigned, a negative length is too long as well.
    const auto length = readNumber<std::uint32_t>(source);
    // A length field of 0xFFFFFFFF reads as 4294967295 and is refused. What passes is at most
    // 1048576, so the cast to `int` below loses nothing. The pool is asked for a header only after
    // this check, so the early returns have none to give back.
    if (length > NetConstants::PacketMaxSize) {
        FrameworkLog::warning("Packet length is invalid.");
        return nullptr;
    }
    const auto command = readNumber<std::uint16_t>(source);
    const Ref<PacketHeader> header = ReferencePool::acquire<PacketHeader>();
    header->PacketLength = static_cast<int>(length);
    header->Flags = readNumber<std::uint16_t>(source);
    // The high byte is the main command and the low byte the sub-command: 0x0203 gives 2 and 3.
    header->MainCmdId = command >> 8U;
    header->SubCmdId = command & 0xFFU;
    return header;
}

// Takes over the header. On success it belongs to the packet, whose `Clear` releases it; with too
// short a body it goes back to the pool here, so the caller must not use it again. A header of
// another type is left alone.
Ref<Packet> NetworkChannelHelper::DeserializePacket(const Ref<IPacketHeader>& header,
                                                    MemoryStream& source,
                                                    std::any& customErrorData) {
    customErrorData.reset();
    const Ref<PacketHeader> own = header.as<PacketHeader>();
    if (!own) {
        FrameworkLog::warning("Packet header is invalid.");
        return nullptr;
    }
    if (StreamExtension::GetReadableBytes(source) < own->PacketLength) {
        ReferencePool::release(*own);
        return nullptr;
    }
    const ByteView body = source.read(own->PacketLength);
    const Ref<BinaryPacket> packet = ReferencePool::acquire<BinaryPacket>();
    packet->Header = own;
    // Copies the body, so the packet does not depend on the stream's memory and can be unscrambled
    // in place.
    packet->Data.assign(body.begin(), body.end());
    if (own->isScrambled()) {
        CEnc::Dec(packet->Data);
    }
    return packet;
}

void NetworkChannelHelper::onConnected(const NetworkConnectedEvent& event) {
    if (!serves(event.channel)) {
        return;
    }
    FrameworkLog::info(
        "Network channel '{0}' connected, local address '{1}', remote address '{2}'.",
        m_channel->name(), m_channel->localEndPoint(), m_channel->remoteEndPoint());
    NetworkConnectedAction(event);
}

void NetworkChannelHelper::onClosed(const NetworkClosedEvent& event) {
    if (!serves(event.channel)) {
        return;
    }
    // The channel's name is read before the callback, which may destroy the channel. Afterwards
    // only the helper's own members are used.
    FrameworkLog::info("Network channel '{0}' closed.", m_channel->name());
    NetworkCloseAction(event);
    EngineLog::info(
        formatText("NetworkCloseAction :{0}", NetworkCloseAction ? kCloseActionTypeName : ""));
}

void NetworkChannelHelper::onMissHeartBeat(const NetworkMissHeartBeatEvent& event) {
    if (!serves(event.channel)) {
        return;
    }
    FrameworkLog::info("Network channel '{0}' miss heart beat '{1}' times.", m_channel->name(),
                       event.missCount);
    // Misses 1 to 4 are passed on to the callback. From the fifth on the channel is closed
    // instead, and the callback is not told.
    if (event.missCount < NetConstants::MaxMissHeartBeatCount) {
        NetworkMissHeartBeat(event);
        return;
    }
    FrameworkLog::warning("Network channel '{0}' miss heart beat too many times[{1}], close it.",
                          m_channel->name(), event.missCount);
    m_channel->close();
}

void NetworkChannelHelper::onError(const NetworkErrorEvent& event) {
    if (!serves(event.channel)) {
        return;
    }
    FrameworkLog::info("Network channel '{0}' error, error code is '{1}', error message is '{2}'.",
                       m_channel->name(), event.code, event.message);
    // Closing comes first, so a callback that reconnects does not have its new connection closed
    // right afterwards.
    m_channel->close();
    NetworkErrorAction(event);
}

} // namespace zel
