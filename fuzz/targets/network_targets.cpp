/*
 * Runs two readers of server data on fuzzed input: the version answer and the packet stream. Each
 * target returns whether the input was accepted as a whole, and uses `require` for what must hold
 * of anything that was read.
 */
#include "zel/base/format.h"
#include "zel/launch/version/game_version_verify_util.h"
#include "zel/services/ciphers/c_enc.h"
#include "zel/services/network/binary_packet.h"
#include "zel/services/network/network_channel_helper.h"

#include "fuzz/targets/target.h"
#include "support/test_engine.h"
#include "support/test_product.h"

namespace zel::fuzz {
namespace {

/// Null when the stream does not go on with a whole, valid packet.
Ref<Packet> readPacket(NetworkChannelHelper& helper, MemoryStream& stream) {
    std::any errorData;
    const Ref<IPacketHeader> header = helper.DeserializePacketHeader(stream, errorData);
    return header ? helper.DeserializePacket(header, stream, errorData) : nullptr;
}

} // namespace

bool runVersionAnswer(ByteView input) {
    GameVersionResponse answer;
    if (!accepts<FormatError>([&] { answer = GameVersionResponse::fromJson(asText(input)); })) {
        return false;
    }
    const std::string local = "1.2.0.11";
    const std::string announced =
        formatText("{0}.{1}.{2}.{3}", answer.majorVersion, answer.minorVersion, answer.patchVersion,
                   answer.resVersion);
    std::string chosen;
    const VersionDecision decision =
        GameVersionVerifyUtil::DecideVersionPolicy(local, announced, chosen);
    require(chosen == (decision == VersionDecision::UseLocal ? local : announced),
            "The chosen version is the one that the decision names.");
    return true;
}

/// The input is what a server sends over one connection.
bool runPackets(ByteView input) {
    static const auto helper = std::make_shared<NetworkChannelHelper>();
    const test::TestEngine engine;
    test::installProductSettings();
    CEnc::SetKey(ProductSettings::current().text(ProductSetting::NetworkKey));

    MemoryStream received(Bytes(input.begin(), input.end()));
    MemoryStream written;
    while (const Ref<Packet> packet = readPacket(*helper, received)) {
        require(helper->Serialize(*packet, written), "A packet that was read can be written.");
        // Released only after it has been written, since `Serialize` still needs its contents.
        ReferencePool::release(*packet);
    }
    // Compares a prefix, because the loop stops at the first incomplete or invalid packet and the
    // bytes from there on are never written.
    require(asText(input).starts_with(asText(written.unread())), "It gives the same bytes again.");
    // True only when packets make up the entire input. If 30 of 40 bytes were packets, the check
    // above can pass and this is still false.
    return written.length() == input.size();
}

} // namespace zel::fuzz
