#pragma once

#include "zel/base/delegate.h"
#include "zel/platform/net/channel_helper.h"
#include "zel/platform/net/memory_stream.h"
#include "zel/platform/net/network_events.h"
#include "zel/services/network/net_constants.h"

namespace zel {

/// Speaks the game's socket protocol for one channel, and passes that channel's events on to the
/// logic module's callbacks. It closes the channel on any error and on too many missed heartbeats;
/// reconnecting is up to the module. Make it with `std::make_shared`.
class NetworkChannelHelper : public INetworkChannelHelper,
                             public std::enable_shared_from_this<NetworkChannelHelper> {
public:
    NetworkChannelHelper();

    Action<const NetworkConnectedEvent&> NetworkConnectedAction;
    Action<const NetworkErrorEvent&> NetworkErrorAction;
    Action<const NetworkClosedEvent&> NetworkCloseAction;
    Action<const NetworkMissHeartBeatEvent&> NetworkMissHeartBeat;

    /// Sends a heartbeat packet, and tells whether it did.
    Delegate<bool()> SendHeartBeatAction;

    [[nodiscard]] int PacketHeaderLength() const override {
        return NetConstants::PacketHeaderLength;
    }

    /// Also sets the key of `CEnc`, for all its users, to the product's `NetworkKey`.
    void Initialize(NetworkChannel& channel) override;
    void Shutdown() override;
    void PrepareForConnecting() override;
    bool SendHeartBeat() override { return SendHeartBeatAction && SendHeartBeatAction(); }

    /// Takes the length from the data, and scrambles it if the header's flags say so. False for
    /// anything but a `BinaryPacket` with a header and a body that is not too long.
    bool Serialize(const Packet& packet, MemoryStream& destination) override;
    Ref<IPacketHeader> DeserializePacketHeader(MemoryStream& source,
                                               std::any& customErrorData) override;
    Ref<Packet> DeserializePacket(const Ref<IPacketHeader>& header, MemoryStream& source,
                                  std::any& customErrorData) override;

private:
    /// Calls `visit` with each of the five event handlers.
    template <class Visit>
    void forEachHandler(Visit visit);

    [[nodiscard]] bool serves(const Ref<NetworkChannel>& channel) const {
        return m_channel && channel == m_channel;
    }

    void onConnected(const NetworkConnectedEvent& event);
    void onClosed(const NetworkClosedEvent& event);
    void onMissHeartBeat(const NetworkMissHeartBeatEvent& event);
    void onError(const NetworkErrorEvent& event);
    void onCustomError(const NetworkCustomErrorEvent&) {}

    Bytes m_outgoing; ///< Reused for every packet that is written.
    Ref<NetworkChannel> m_channel;
};

} // namespace zel
