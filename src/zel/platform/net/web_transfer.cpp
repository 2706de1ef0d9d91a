/*
 * Runs one HTTP request on a libcurl easy handle. The constructor sets the address, message and
 * limits, then hands the transfer to the shared client. Received bytes reach the body through a
 * write callback, and `finish` weighs a refusal by the body, the library's code and the HTTP
 * status into one result. An option that libcurl rejects during setup throws inside the
 * constructor and is caught there, so such a transfer still exists and carries its error.
 */
#include "zel/platform/net/web_transfer.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/base/text.h"
#include "zel/platform/net/web_client.h"

#include <curl/curl.h>

namespace zel {
namespace {

constexpr long kMostRedirects = 8;
constexpr long kReceiveBufferBytes = 128L * 1024;

// This covers a failed `curl_easy_init` as well, because setting an option on a null handle
// returns an error code.
void require(CURLcode code) {
    if (code != CURLE_OK) {
        throw IoError(curl_easy_strerror(code));
    }
}

/// A local file has no status at all.
bool isFailureStatus(long status) {
    // Integer division keeps the class of the status: 204 / 100 is 2 and passes, 304 / 100 is 3
    // and fails.
    return status != 0 && status / 100 != 2;
}

std::string addressOfPath(std::string_view path) {
    std::string address = "file://";
    for (const char c : path) {
        if (c == '/') {
            address += c;
        } else {
            appendFormatted(address, "%{0:X2}", static_cast<int>(static_cast<std::uint8_t>(c)));
        }
    }
    return address;
}

} // namespace

WebTransfer::WebTransfer(WebRequestOptions options, std::shared_ptr<WebClient> client)
    : m_options(std::move(options)),
      m_client(std::move(client)),
      m_number(m_client->freeNumber()),
      m_body(m_options, m_number),
      m_headers(nullptr, curl_slist_free_all),
      m_handle(curl_easy_init(), curl_easy_cleanup) {
    try {
        setAddress();
        setMessage();
        setLimits();
        require(curl_easy_setopt(handle(), CURLOPT_WRITEFUNCTION, &WebTransfer::onBytes));
        require(curl_easy_setopt(handle(), CURLOPT_WRITEDATA, this));
        m_client->add(*this);
    } catch (const IoError& error) {
        fail(WebResult::ConnectionError, error.what());
    }
}

WebTransfer::~WebTransfer() {
    // The client has to let go before the members are destroyed, which frees the handle and then
    // the header list. This also runs after a failed setup, when `add` was not reached.
    m_client->remove(*this);
}

void WebTransfer::setAddress() {
    const std::string& url = m_options.url;
    const bool isPath = m_options.allowsLocalFiles && url.starts_with('/');
    require(curl_easy_setopt(handle(), CURLOPT_URL, (isPath ? addressOfPath(url) : url).c_str()));
    require(curl_easy_setopt(handle(), CURLOPT_PROTOCOLS_STR,
                             m_options.allowsLocalFiles ? "http,https,file" : "http,https"));

    // A server may redirect, but neither to a local file nor out of a secure connection.
    const bool isSecure = toLowerAscii(url).starts_with("https:");
    require(curl_easy_setopt(handle(), CURLOPT_FOLLOWLOCATION, 1L));
    require(curl_easy_setopt(handle(), CURLOPT_MAXREDIRS, kMostRedirects));
    require(
        curl_easy_setopt(handle(), CURLOPT_REDIR_PROTOCOLS_STR, isSecure ? "https" : "http,https"));

    // To a proxy that the environment names, this address would mean the proxy itself.
    if (contains(url, "://127.0.0.1")) {
        require(curl_easy_setopt(handle(), CURLOPT_NOPROXY, "127.0.0.1"));
    }
    if (std::string trusted = m_client->trustedCertificates(); !trusted.empty()) {
        // The copy flag is needed because `trusted` ends with this block, long before the transfer
        // connects.
        curl_blob certificates{trusted.data(), trusted.size(), CURL_BLOB_COPY};
        require(curl_easy_setopt(handle(), CURLOPT_CAINFO_BLOB, &certificates));
        require(curl_easy_setopt(handle(), CURLOPT_CAPATH, nullptr));
    }
}

void WebTransfer::setMessage() {
    if (const std::optional<std::string>& body = m_options.postBody) {
        // Without a size, libcurl would measure the body as a C string and cut it at its first
        // zero byte.
        require(curl_easy_setopt(handle(), CURLOPT_POSTFIELDSIZE_LARGE,
                                 static_cast<curl_off_t>(body->size())));
        // libcurl keeps this pointer and copies nothing; the body lives in `m_options`, which
        // outlasts the handle. A present but empty body still makes a POST.
        require(curl_easy_setopt(handle(), CURLOPT_POSTFIELDS, body->data()));
    }
    for (const auto& [name, value] : m_options.headers) {
        const std::string line = formatText("{0}: {1}", name, value);
        curl_slist* const list = curl_slist_append(m_headers.get(), line.c_str());
        require(list != nullptr ? CURLE_OK : CURLE_OUT_OF_MEMORY);
        // Appending to an existing list returns the same head, so only the first one is taken
        // over. Resetting to the same pointer again would free the list in use.
        if (!m_headers) {
            m_headers.reset(list);
        }
    }
    require(curl_easy_setopt(handle(), CURLOPT_HTTPHEADER, m_headers.get()));
}

void WebTransfer::setLimits() {
    require(curl_easy_setopt(handle(), CURLOPT_TIMEOUT, long{m_options.timeoutSeconds}));
    require(curl_easy_setopt(handle(), CURLOPT_CONNECTTIMEOUT, long{m_options.stallSeconds}));
    require(curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_TIME, long{m_options.stallSeconds}));
    // With 20 stall seconds, a transfer that stays below 1 byte per second for 20 seconds is
    // ended. A limit of 0 turns the check off.
    require(
        curl_easy_setopt(handle(), CURLOPT_LOW_SPEED_LIMIT, m_options.stallSeconds > 0 ? 1L : 0L));
    require(curl_easy_setopt(handle(), CURLOPT_BUFFERSIZE, kReceiveBufferBytes));
    // Statuses from 400 up end the transfer, so an error page is not stored as the body.
    require(curl_easy_setopt(handle(), CURLOPT_FAILONERROR, 1L));
    // Otherwise giving up on a request waits for its name lookup to end, in the middle of a frame.
    require(curl_easy_setopt(handle(), CURLOPT_QUICK_EXIT, 1L));
}

std::size_t WebTransfer::onBytes(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<WebTransfer*>(self);
    try {
        transfer.m_body.append(asBytes({bytes, size * count}));
        return size * count;
    } catch (const std::exception& error) {
        // An exception must not unwind through libcurl's C code, so its text is kept here for
        // `finish`.
        transfer.m_refusal = error.what();
        return CURL_WRITEFUNC_ERROR;
    }
}

void WebTransfer::finish(int libraryCode) {
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    const auto code = static_cast<CURLcode>(libraryCode);

    // The refusal comes first because the library's own code would tell only of a failed write and
    // hide the reason.
    if (m_refusal) {
        fail(WebResult::DataError, *m_refusal);
    } else if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR) {
        fail(WebResult::ConnectionError, curl_easy_strerror(code));
    } else if (code != CURLE_OK || isFailureStatus(status)) {
        fail(WebResult::ProtocolError, formatText("HTTP status {0}", status));
    } else {
        try {
            m_body.commit();
            m_result = WebResult::Success;
        } catch (const Error& error) {
            fail(WebResult::DataError, error.what());
        }
    }
}

void WebTransfer::fail(WebResult result, std::string error) {
    m_result = result;
    m_error = std::move(error);
    m_body.discard();
}

} // namespace zel
