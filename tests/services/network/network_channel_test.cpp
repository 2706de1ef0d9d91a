/*
 * Runs a real gateway channel against a plain socket on the loopback address, with both ends
 * driven from the test's own thread. The fixture turns every channel callback into a line of text
 * in calls, and awaitCalls steps the engine until enough have arrived. Tests then feed raw bytes
 * through Peer, whole, in pieces or broken, and compare the resulting order of events.
 */
#include "zel/platform/net/network_channel.h"

#include "zel/base/format.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/framework/event_component.h"
#include "zel/platform/net/network_component.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/services/ciphers/c_enc.h"
#include "zel/services/network/binary_packet.h"
#include "zel/services/network/network_channel_helper.h"

#include "support/network_steps.h"
#include "support/test_engine.h"
#include "support/test_product.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/tcp.h>
#include <unistd.h>

namespace zel {
namespace {

using crypto::fromHex;
using testing::Contains;
using testing::ElementsAre;

/// The server's end of one connection at a time.
class Peer {
public:
    Peer() {
        // Port 0 is left in place, so the system picks a free port, which getsockname then reads
        // back.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof(address);
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(m_listener, generic, length), 0);
        getsockname(m_listener, generic, &length);
        port = ntohs(address.sin_port);
    }

    ~Peer() {
        hangUp();
        close(m_listener);
    }

    /// Until this is called, the port refuses connections.
    void open() const { listen(m_listener, 1); }

    void pickUp() {
        hangUp();
        // Blocks until a connection is waiting, so call it only after the channel has reported
        // "connected".
        m_connection = accept(m_listener, nullptr, nullptr);
        const int isOn = 1;
        // Without this the system may hold back small writes and join the pieces a test sends
        // separately.
        setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, &isOn, sizeof(isOn));
    }

    // Swapping in -1 makes a second call harmless: close(-1) just fails.
    void hangUp() { close(std::exchange(m_connection, -1)); }

    void send(ByteView bytes) const {
        EXPECT_EQ(write(m_connection, bytes.data(), bytes.size()), std::ssize(bytes));
    }

    /// Sends back whatever has arrived, as far as the connection takes it.
    void echo() {
        // Neither call may block, because the same thread must go on stepping the engine for data
        // to move.
        std::array<std::uint8_t, 65536> buffer{};
        if (const ssize_t count = recv(m_connection, buffer.data(), buffer.size(), MSG_DONTWAIT);
            count > 0) {
            received.insert(received.end(), buffer.begin(), buffer.begin() + count);
        }
        const ByteView rest = ByteView(received).subspan(m_echoed);
        // A full connection returns -1, which must not move the count back; the rest goes out on a
        // later call.
        m_echoed +=
            std::max<ssize_t>(0, ::send(m_connection, rest.data(), rest.size(), MSG_DONTWAIT));
    }

    int port = 0;
    Bytes received;

private:
    int m_listener = socket(AF_INET, SOCK_STREAM, 0);
    int m_connection = -1;
    std::size_t m_echoed = 0;
};

class NetworkChannelTest : public testing::Test {
protected:
    NetworkChannelTest() {
        test::installProductSettings();
        SceneObject& framework = *SceneObject::create("Framework");
        framework.addComponent<EventComponent>();
        network = framework.addComponent<NetworkComponent>();
        channel = network->createChannel(NetConstants::GatewayChannelName, helper);
        channel->setDefaultHandler([this](Packet& packet) {
            calls.push_back(formatText("{0}:{1}", packet.Id(),
                                       asText(static_cast<BinaryPacket&>(packet).Data)));
        });
        helper->NetworkConnectedAction = [this](const auto&) { calls.emplace_back("connected"); };
        helper->NetworkCloseAction = [this](const auto&) { calls.emplace_back("closed"); };
        helper->NetworkErrorAction = [this](const auto& e) { calls.push_back(toText(e.code)); };
        helper->NetworkMissHeartBeat = [this](const auto& e) {
            calls.push_back(formatText("missed {0}", e.missCount));
        };
    }

    std::vector<std::string> awaitCalls(std::size_t count) {
        // The result is ignored because too few calls show up in the caller's match. Extra ones do
        // too, since everything collected is returned.
        test::stepNetworkUntil(engine, [&] { return calls.size() >= count; });
        return std::exchange(calls, {});
    }

    void connect() {
        peer.open();
        channel->connect("127.0.0.1", peer.port);
        ASSERT_THAT(awaitCalls(1), ElementsAre("connected"));
        peer.pickUp();
    }

    void send(std::uint16_t subCommand, std::uint16_t flags, std::string_view body) {
        const Ref<BinaryPacket> packet = ReferencePool::acquire<BinaryPacket>();
        packet->Header = ReferencePool::acquire<PacketHeader>();
        // MainCmdId is not set, so the packet's id equals the sub command.
        packet->Header->SubCmdId = subCommand;
        packet->Header->Flags = flags;
        packet->Data = toBytes(body);
        channel->send(*packet);
    }

    Ref<PacketHeader> readHeader(std::string_view hex) {
        MemoryStream stream(fromHex(hex));
        return helper->DeserializePacketHeader(stream, errorData).as<PacketHeader>();
    }

    // Members are destroyed in reverse, so calls and peer outlive the engine and a late callback
    // still has somewhere to write.
    std::vector<std::string> calls;
    Peer peer;
    test::TestEngine engine;
    std::shared_ptr<NetworkChannelHelper> helper = std::make_shared<NetworkChannelHelper>();
    Ref<NetworkComponent> network;
    Ref<NetworkChannel> channel;
    std::any errorData;
};

TEST_F(NetworkChannelTest, ChecksHeaders) {
    // The length is little-endian, 0x10 = 16, followed by sub command 5, main command 3 and flags
    // 2. The id is 3 * 256 + 5 = 773.
    const Ref<PacketHeader> header = readHeader("1000000005030200");
    EXPECT_EQ(formatText("{0} {1} {2} {3} {4}", header->PacketLength, header->MainCmdId,
                         header->SubCmdId, header->Id(), header->Flags),
              "16 3 5 773 2");
    // A length of 0x100000 is the largest accepted; one more is refused, as is a header of 7
    // bytes.
    EXPECT_TRUE(readHeader("0000100000000000"));
    EXPECT_FALSE(readHeader("0100100000000000") || readHeader("ffffffff00000000") ||
                 readHeader("00000000000000"));

    MemoryStream tooShort(Bytes(15));
    EXPECT_FALSE(helper->DeserializePacket(header, tooShort, errorData));
    // Refusing the packet also gives up its header, so even this const Ref now reads as empty.
    EXPECT_FALSE(header);
    EXPECT_FALSE(helper->DeserializePacket(nullptr, tooShort, errorData));
    EXPECT_THAT(engine.messages(LogLevel::Warning),
                ElementsAre("Packet length is invalid.", "Packet length is invalid.",
                            "Packet header length is invalid.", "Packet header is invalid."));
}

TEST_F(NetworkChannelTest, FragmentedAndScrambledPacketsArriveWhole) {
    connect();
    EXPECT_EQ(asText(*CEnc::KeyMap()), "test-network-key");
    // Three packets in 31 bytes: "hello" with the scrambled flag 2, one without a body, and "hi"
    // with every flag except 2, which must therefore arrive as it is. Only the body of the first
    // is scrambled; headers travel in the clear.
    Bytes wire = fromHex("0500000005030200"
                         "68656c6c6f"
                         "0000000001000000"
                         "020000000200fdff"
                         "6869");
    CEnc::Enc(std::span(wire).subspan(8, 5));

    // One byte at a time splits every field, 7 leaves the first header one byte short, and 31
    // delivers all packets at once.
    for (const std::size_t pieceBytes : {1U, 7U, 31U}) {
        for (std::size_t start = 0; start < wire.size(); start += pieceBytes) {
            peer.send(ByteView(wire).subspan(start, std::min(pieceBytes, wire.size() - start)));
            engine.step();
        }
        EXPECT_THAT(awaitCalls(3), ElementsAre("773:hello", "1:", "2:hi"));
    }
    // Every pooled header and packet has been returned.
    EXPECT_EQ(ReferencePool::usingCount(), 0);
}

TEST_F(NetworkChannelTest, TheLargestPacketGoesOutScrambledAndComesBack) {
    connect();
    const std::string body(NetConstants::PacketMaxSize, 'x');
    send(9, PacketHeader::kScrambledFlag, body);
    // The megabyte may not fit the socket buffers at once, so echoing and stepping alternate until
    // the packet is back.
    ASSERT_TRUE(test::stepNetworkUntil(engine, [&] {
        peer.echo();
        return !calls.empty();
    }));
    EXPECT_EQ(crypto::toHex(ByteView(peer.received).first(8)), "0000100009000200");
    EXPECT_NE(asText(peer.received).substr(8, 16), body.substr(0, 16));
    EXPECT_TRUE(awaitCalls(1).at(0) == "9:" + body);

    // One byte over the limit fails before sending and closes the channel.
    send(9, 0, body + 'x');
    EXPECT_THAT(awaitCalls(2), ElementsAre("SerializeError", "closed"));
}

TEST_F(NetworkChannelTest, ErrorsCloseTheChannelAndANewConnectionStartsClean) {
    const auto bystander = std::make_shared<NetworkChannelHelper>();
    bystander->NetworkErrorAction = [](const auto&) { FAIL(); };
    network->createChannel(NetConstants::HallChannelName, bystander);

    // Sending while unconnected and connecting to a host name each report an error without
    // closing. The refused connection below, with the peer not yet listening, reports an error and
    // closes.
    send(1, 0, "");
    channel->connect("localhost", peer.port);
    EXPECT_THAT(awaitCalls(2), ElementsAre("SendError", "ConnectError"));
    channel->connect("127.0.0.1", peer.port);
    EXPECT_THAT(awaitCalls(2), ElementsAre("ConnectError", "closed"));

    connect();
    // The valid packet behind the broken header must not be delivered, neither now nor after
    // reconnecting.
    peer.send(fromHex("ffffffff00000000"
                      "0000000001000000"));
    EXPECT_THAT(awaitCalls(2), ElementsAre("DeserializePacketHeaderError", "closed"));

    connect();
    // The second packet promises 5 bytes but brings one before the peer hangs up. It is dropped
    // without an error, and its header returns to the pool.
    peer.send(fromHex("0000000001000000"
                      "050000000200000068"));
    peer.hangUp();
    EXPECT_THAT(awaitCalls(2), ElementsAre("1:", "closed"));
    EXPECT_EQ(ReferencePool::usingCount(), 0);
}

TEST_F(NetworkChannelTest, APacketResetsTheMissesAndTheFifthCloses) {
    connect();
    channel->heartBeatInterval(1000.0F);
    helper->SendHeartBeatAction = [] { return true; };
    // The first interval only sends a heartbeat, so three frames give two misses.
    engine.stepFrames(3, 1000.0F);
    peer.send(fromHex("0000000001000000"));
    EXPECT_THAT(awaitCalls(3), ElementsAre("missed 1", "missed 2", "1:"));

    // After the reset the first frame again counts no miss, the next four report 1 to 4, and the
    // sixth closes the channel instead of reporting a fifth.
    engine.stepFrames(6, 1000.0F);
    EXPECT_THAT(awaitCalls(5),
                ElementsAre("missed 1", "missed 2", "missed 3", "missed 4", "closed"));
    EXPECT_THAT(engine.messages(LogLevel::Warning),
                Contains("Network channel 'Gateway' miss heart beat too many times[5], close it."));
}

TEST_F(NetworkChannelTest, AHandlerMayDestroyItsChannel) {
    connect();
    // The fixture gives up its own reference, so the helper lives only as long as the channel side
    // holds it.
    const std::weak_ptr<NetworkChannelHelper> watched = std::exchange(helper, nullptr);
    channel->setHandler(1, [&](Packet&) {
        network->destroyChannel(NetConstants::GatewayChannelName);
        calls.emplace_back("destroyed");
    });
    // Both packets arrive together, and the second must not reach the default handler once the
    // first has destroyed the channel.
    peer.send(fromHex("0000000001000000"
                      "0000000002000000"));
    EXPECT_THAT(awaitCalls(1), ElementsAre("destroyed"));
    EXPECT_TRUE(!channel && watched.expired());
}

} // namespace
} // namespace zel
