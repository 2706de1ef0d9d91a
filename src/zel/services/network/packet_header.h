#pragma once

#include "zel/platform/net/channel_helper.h"

namespace zel {

/// The eight bytes in front of every packet.
class PacketHeader final : public IPacketHeader {
public:
    /// The flag of a body that is scrambled with `CEnc`. The other bits are only carried.
    static constexpr std::uint16_t kScrambledFlag = 2;

    int PacketLength = 0; ///< Of the body alone.
    std::uint16_t MainCmdId = 0;
    std::uint16_t SubCmdId = 0;

    /// `Clear` leaves it as it is, so whoever takes a header from the pool sets it.
    std::uint16_t Flags = 0;

    /// The command as it is on the wire.
    [[nodiscard]] int Id() const { return (MainCmdId & 0xFF) << 8 | (SubCmdId & 0xFF); }
    [[nodiscard]] bool isScrambled() const { return (Flags & kScrambledFlag) != 0; }
    [[nodiscard]] int bodyLength() const override { return PacketLength; }

    void Clear() override {
        PacketLength = 0;
        MainCmdId = 0;
        SubCmdId = 0;
    }
};

} // namespace zel
