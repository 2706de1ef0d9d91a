#pragma once

#include "zel/platform/framework/reference_pool.h"

#include <any>

namespace zel {

class MemoryStream;
class NetworkChannel;

/// The part of a packet that has a fixed length, and tells how much follows.
class IPacketHeader : public IReference {
public:
    [[nodiscard]] virtual int bodyLength() const = 0;
};

class Packet : public IReference {
public:
    [[nodiscard]] virtual int Id() const = 0;
};

/// Decides for one channel what packets look like on the wire. Headers and packets come from the
/// `ReferencePool`. Custom error data that a read leaves is raised as a custom-error event.
class INetworkChannelHelper {
public:
    virtual ~INetworkChannelHelper() = default;

    [[nodiscard]] virtual int PacketHeaderLength() const = 0;
    virtual void Initialize(NetworkChannel& channel) = 0;
    virtual void Shutdown() = 0;

    /// The channel has a new socket, which is about to connect.
    virtual void PrepareForConnecting() = 0;

    /// Whether a heartbeat was sent, and so an answer is due.
    virtual bool SendHeartBeat() = 0;

    virtual bool Serialize(const Packet& packet, MemoryStream& destination) = 0;

    /// Null for a header that is not valid.
    virtual Ref<IPacketHeader> DeserializePacketHeader(MemoryStream& source,
                                                       std::any& customErrorData) = 0;

    /// The packet takes the header over. Null for a body that is not valid.
    virtual Ref<Packet> DeserializePacket(const Ref<IPacketHeader>& header, MemoryStream& source,
                                          std::any& customErrorData) = 0;
};

} // namespace zel
