#pragma once

#include "zel/platform/net/reply_body.h"

struct curl_slist;

namespace zel {

class WebClient;

/// The state behind a `WebRequest`, at an address that the HTTP library can keep.
class WebTransfer {
public:
    WebTransfer(WebRequestOptions options, std::shared_ptr<WebClient> client);
    WebTransfer(const WebTransfer&) = delete;
    WebTransfer& operator=(const WebTransfer&) = delete;
    ~WebTransfer();

    [[nodiscard]] void* handle() const { return m_handle.get(); }
    [[nodiscard]] int number() const { return m_number; }
    [[nodiscard]] WebResult result() const { return m_result; }
    [[nodiscard]] const std::string& error() const { return m_error; }
    [[nodiscard]] const ReplyBody& body() const { return m_body; }

    /// Settles the result from the library's code for the ended transfer.
    void finish(int libraryCode);

private:
    void setAddress();
    void setMessage();
    void setLimits();
    void fail(WebResult result, std::string error);

    static std::size_t onBytes(char* bytes, std::size_t size, std::size_t count, void* self);

    const WebRequestOptions m_options;
    const std::shared_ptr<WebClient> m_client;
    const int m_number;
    ReplyBody m_body;
    WebResult m_result = WebResult::InProgress;
    std::string m_error;
    std::optional<std::string> m_refusal; ///< Why the body stopped taking bytes.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headers;
    std::unique_ptr<void, void (*)(void*)> m_handle;
};

} // namespace zel
