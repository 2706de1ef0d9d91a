#pragma once

#include "zel/base/enum.h"
#include "zel/base/ref.h"

#include <any>
#include <string>

/// What network channels raise through the framework's `EventComponent`, in its next update.

namespace zel {

class NetworkChannel;

ZEL_ENUM(NetworkErrorCode, Unknown, ConnectError, SendError, ReceiveError, SerializeError,
         DeserializePacketHeaderError, DeserializePacketError);

struct NetworkConnectedEvent {
    Ref<NetworkChannel> channel;
    std::any userData; ///< As given to `connect`.
};

struct NetworkClosedEvent {
    Ref<NetworkChannel> channel;
};

struct NetworkMissHeartBeatEvent {
    Ref<NetworkChannel> channel;
    int missCount = 0; ///< Heartbeats in a row that no packet has followed.
};

struct NetworkErrorEvent {
    Ref<NetworkChannel> channel;
    NetworkErrorCode code = NetworkErrorCode::Unknown;
    std::string message;
};

struct NetworkCustomErrorEvent {
    Ref<NetworkChannel> channel;
    std::any customErrorData;
};

} // namespace zel
