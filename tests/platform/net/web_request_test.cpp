/*
 * Runs requests against a local server and checks their results, their data and the files they
 * leave behind. A test first gives the server a reply for a path, then calls send, which steps the
 * engine until the request is done. A request that is made directly instead is stepped by the test
 * itself, so that several can be under way at once or one can be dropped half way.
 */
#include "zel/platform/net/web_request.h"

#include "zel/platform/crypto/digest.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/storage/files.h"

#include "support/loopback_server.h"
#include "support/network_steps.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using test::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WebRequestTest : public testing::Test {
protected:
    // The expectation does not end the test, so a request that never finishes is still returned
    // and the caller's checks add their own messages.
    WebRequest send(WebRequestOptions options) {
        WebRequest request(std::move(options));
        EXPECT_TRUE(test::stepNetworkUntil(engine, {&request, &WebRequest::isDone}));
        return request;
    }

    static WebRequestOptions::Content contentOf(std::string_view body) {
        return {std::ssize(body), crypto::toHex(crypto::sha256(asBytes(body)))};
    }

    // Members are destroyed in reverse order, so the server outlives the engine and whatever
    // requests the engine still holds.
    LoopbackServer server;
    test::TestEngine engine;
    test::TempFolder folder;
};

TEST_F(WebRequestTest, PostsAndFollowsRedirects) {
    // The reply begins with a UTF-8 byte order mark, which text() must leave out.
    server.answer("/check", {.body = "\xEF\xBB\xBF答"});
    server.answer("/moved", {.redirectTo = "/check"});

    const WebRequest post = send({.url = server.url("/check"),
                                  .postBody = R"({"a":1})",
                                  .headers = {{"X-Other", "1"}, {"Content-Type", "text/x"}}});
    EXPECT_EQ(post.text(), "答");
    // at(0) throws when no request arrived, so the test fails instead of reading past the end.
    const auto seen = server.takeRequests().at(0);
    EXPECT_EQ(seen.method + ' ' + seen.contentType + ' ' + seen.body, R"(POST text/x {"a":1})");
    EXPECT_EQ(send({.url = server.url("/moved")}).text(), "答");
}

TEST_F(WebRequestTest, TellsFailuresApart) {
    // A reply that arrives with a bad status is a ProtocolError, while the ConnectionErrors below
    // end without a whole reply.
    const WebRequest missing = send({.url = server.url("/missing")});
    EXPECT_EQ(missing.result(), WebResult::ProtocolError);
    EXPECT_THAT(missing.error(), HasSubstr("404"));

    server.answer("/slow", {.body = "0123456789", .stalls = true});
    server.answer("/silent", {.stalls = true});
    // This one is bounded by stallSeconds and the next by timeoutSeconds, so each limit is tried
    // alone.
    const WebRequest silent({.url = server.url("/silent"), .stallSeconds = 1});
    const WebRequest slow = send({.url = server.url("/slow"), .timeoutSeconds = 1});
    EXPECT_EQ(slow.result(), WebResult::ConnectionError);
    // The server does send part of the body before it stalls, but a failed request must not hand
    // out a fragment.
    EXPECT_THAT(slow.data(), IsEmpty());
    test::stepNetworkUntil(engine, {&silent, &WebRequest::isDone});
    EXPECT_EQ(silent.result(), WebResult::ConnectionError);

    server.stop();
    EXPECT_EQ(send({.url = server.url("/")}).result(), WebResult::ConnectionError);
    EXPECT_EQ(send({.url = ""}).result(), WebResult::ConnectionError);
}

TEST_F(WebRequestTest, RefusesAnUntrustedCertificate) {
    LoopbackServer secure(LoopbackServer::Security::SelfSigned);
    secure.answer("/", {.body = "secret"});
    secure.answer("/down", {.redirectTo = server.url("/")});

    EXPECT_EQ(send({.url = secure.url("/")}).result(), WebResult::ConnectionError);
    // The handshake fails before any request is sent, so the server has seen none.
    EXPECT_THAT(secure.takeRequests(), IsEmpty());

    WebRequest::trustOnly(secure.certificate());
    EXPECT_EQ(send({.url = secure.url("/")}).text(), "secret");
    // Even with the certificate accepted, a redirect from the encrypted server to the plain one is
    // refused, and the plain server is never asked.
    EXPECT_FALSE(send({.url = secure.url("/down")}).succeeded());
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

TEST_F(WebRequestTest, ReadsLocalFilesOnlyWhenAllowed) {
    // In an address the space would need escaping and the # would start a fragment, so a bare path
    // has to be taken literally.
    const std::string path = folder.write("a b#.txt", "local");
    const std::string address = "file://" + folder.write("plain", "local");
    server.answer("/", {.redirectTo = address});

    EXPECT_EQ(send({.url = path, .allowsLocalFiles = true}).text(), "local");
    EXPECT_FALSE(send({.url = address}).succeeded());
    // The permission covers only the address the caller gave: a server may not redirect to a local
    // file.
    EXPECT_FALSE(send({.url = server.url("/"), .allowsLocalFiles = true}).succeeded());
}

TEST_F(WebRequestTest, OnlyAWholeAndExpectedReplyReplacesTheTarget) {
    const std::string body(3'000'000, 'x');
    const std::string target = folder.write("file", "old");
    const WebRequestOptions download{
        .url = server.url("/"), .targetFile = target, .expected = contentOf(body)};

    // In order: twice the size with no length announced, one byte too many, one too few, the right
    // size with a wrong first byte that only the digest can catch, and the right bytes under a
    // failing status.
    const LoopbackServer::Reply badReplies[] = {{.body = body + body, .hidesLength = true},
                                                {.body = body + 'x'},
                                                {.body = body.substr(1)},
                                                {.body = 'y' + body.substr(1)},
                                                {.body = body, .status = 500}};
    for (const LoopbackServer::Reply& reply : badReplies) {
        server.answer("/", reply);
        const WebRequest request = send(download);
        EXPECT_FALSE(request.succeeded());
        // The first bad reply would run to 6,000,000 bytes, but reading has to stop at the
        // expected 3,000,000.
        EXPECT_LE(request.receivedBytes(), std::ssize(body));
        EXPECT_EQ(files::readText(target), "old");
        // The request is still alive here, so its partial file goes when it fails and not only
        // when it is destroyed.
        EXPECT_THAT(files::namesIn(folder.path()), ElementsAre("file"));
    }

    server.answer("/", {.body = body});
    // Two downloads to one target overlap, and neither may spoil the other's partial file or
    // result.
    const WebRequest twin(download);
    EXPECT_TRUE(send(download).succeeded());
    ASSERT_TRUE(test::stepNetworkUntil(engine, {&twin, &WebRequest::isDone}));
    EXPECT_TRUE(twin.succeeded());
    // Compared inside EXPECT_TRUE so that a failure does not print three million characters.
    EXPECT_TRUE(files::readText(target) == body);
}

TEST_F(WebRequestTest, AnAbandonedRequestLeavesNoFileEvenAfterTheEngine) {
    server.answer("/", {.body = "0123456789", .stalls = true});
    std::optional<WebRequest> request(
        WebRequest({.url = server.url("/"), .targetFile = folder.path("new/file")}));
    // Half of the ten bytes have arrived when the server stalls, so the partial file exists and
    // cannot be finished.
    ASSERT_TRUE(test::stepNetworkUntil(engine, [&] { return request->receivedBytes() == 5; }));
    EXPECT_THAT(files::namesIn(folder.path("new")), ElementsAre("file.0.part"));

    // The order matters: the request is destroyed after the engine it was made under has gone, and
    // must still remove its file.
    engine.restart();
    request.reset();
    EXPECT_THAT(files::namesIn(folder.path("new")), IsEmpty());
}

} // namespace
} // namespace zel
