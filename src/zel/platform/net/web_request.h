#pragma once

#include "zel/base/bytes.h"
#include "zel/base/enum.h"
#include "zel/platform/routines/fwd.h"

#include <memory>
#include <optional>
#include <string>

namespace zel {

class WebTransfer;

/// `DataError` means that the reply was too long, was not the expected one or could not be stored.
ZEL_ENUM(WebResult, InProgress, Success, ConnectionError, ProtocolError, DataError);

struct WebRequestOptions {
    struct Header {
        std::string name;
        std::string value;
    };

    struct Content {
        std::int64_t size = 0;
        std::string sha256; ///< In lower-case hexadecimal.
    };

    std::string url;
    std::optional<std::string> postBody; ///< None for a GET.
    std::vector<Header> headers;

    // In real seconds; 0 for no limit.
    int timeoutSeconds = 0; ///< For the whole request.
    int stallSeconds = 0;   ///< For a stretch in which nothing arrives.

    /// Empty to keep the reply in memory. Otherwise the reply is written beside this file, which it
    /// replaces only once it is whole and checked. Missing folders are made.
    std::string targetFile;

    /// A longer reply is cut off and refused. Expected content sets the limit in its place.
    std::int64_t maxBytes = std::int64_t{256} << 20;
    std::optional<Content> expected;

    /// Lets the address be a "file://" one or an absolute path. Never for an address from outside.
    bool allowsLocalFiles = false;
};

/// One HTTP or HTTPS request, sent when it is made and advanced by the frame loop, which it never
/// blocks. Certificates are checked. Destroying an unfinished request abandons it.
///
///     const WebRequest request({.url = address, .timeoutSeconds = 15});
///     co_await request.completion();
class WebRequest {
public:
    /// The ending of a reply's file while it is being written.
    static constexpr std::string_view kPartialSuffix = ".part";

    /// A request that cannot be sent is done at once, with an error.
    explicit WebRequest(WebRequestOptions options);
    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    ~WebRequest();

    /// Makes the running engine's later requests trust these PEM certificates, and not the
    /// system's. It is for a device whose system has none to offer, and for a private server.
    static void trustOnly(std::string certificates);

    [[nodiscard]] WebResult result() const;
    [[nodiscard]] bool isDone() const { return result() != WebResult::InProgress; }
    [[nodiscard]] bool succeeded() const { return result() == WebResult::Success; }

    /// Ends when the request is done, however that is. The request must outlive the wait.
    [[nodiscard]] Routine completion() const;

    /// Empty unless the request failed.
    [[nodiscard]] const std::string& error() const;
    [[nodiscard]] std::int64_t receivedBytes() const;

    /// The body of a successful request without a target file; empty otherwise.
    [[nodiscard]] const Bytes& data() const;

    /// The body as UTF-8, without a byte-order mark.
    [[nodiscard]] std::string text() const;

private:
    std::unique_ptr<WebTransfer> m_transfer;
};

} // namespace zel
