/*
 * Gives callers a movable handle on a `WebTransfer`, which holds the state, the error and the
 * body. The constructor ties the transfer to the current engine's `WebClient`, and the other
 * methods read from the transfer.
 */
#include "zel/platform/net/web_request.h"

#include "zel/base/text.h"
#include "zel/platform/net/web_client.h"
#include "zel/platform/net/web_transfer.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/storage/files.h"

namespace zel {

WebRequest::WebRequest(WebRequestOptions options)
    : m_transfer(std::make_unique<WebTransfer>(std::move(options), WebClient::current())) {}

WebRequest::WebRequest(WebRequest&& other) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept = default;
WebRequest::~WebRequest() = default;

void WebRequest::trustOnly(std::string certificates) {
    WebClient::current()->trustedCertificates(std::move(certificates));
}

WebResult WebRequest::result() const {
    return deref(m_transfer).result();
}

// The wait keeps the address of this object, so the request must not be moved either until the
// routine has ended.
Routine WebRequest::completion() const {
    return waitUntil({this, &WebRequest::isDone});
}

const std::string& WebRequest::error() const {
    return deref(m_transfer).error();
}

// Counts what has arrived so far, also while `data` is still empty.
std::int64_t WebRequest::receivedBytes() const {
    return deref(m_transfer).body().size();
}

const Bytes& WebRequest::data() const {
    return deref(m_transfer).body().data();
}

std::string WebRequest::text() const {
    return toValidUtf8(files::textOf(data()));
}

} // namespace zel
