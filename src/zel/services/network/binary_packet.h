#pragma once

#include "zel/base/bytes.h"
#include "zel/services/network/packet_header.h"

#include <utility>

namespace zel {

/// A packet whose body is plain bytes. It owns its header, and releases it with itself.
class BinaryPacket final : public Packet {
public:
    Ref<PacketHeader> Header;
    Bytes Data; ///< Never scrambled: that happens on the wire only.

    [[nodiscard]] int Id() const override { return Header->Id(); }

    void Clear() override {
        if (const Ref<PacketHeader> header = std::exchange(Header, nullptr)) {
            ReferencePool::release(*header);
        }
        Data.clear();
    }
};

} // namespace zel
