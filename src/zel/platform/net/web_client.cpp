#include "zel/platform/net/web_client.h"

#include "zel/platform/engine/engine.h"
#include "zel/platform/net/web_transfer.h"

#include <curl/curl.h>

#include <algorithm>

namespace zel {
namespace {

/// Receiving includes hashing and writing, so a fast line must not take the whole frame.
constexpr std::int64_t kMostBytesPerFrame = std::int64_t{2} << 20;

struct EngineClient {
    EngineClient() { Engine::current().on(FramePhase::Network).add({client, &WebClient::poll}); }

    std::shared_ptr<WebClient> client = std::make_shared<WebClient>();
};

EngineLocal<EngineClient> engineClient;

} // namespace

const std::shared_ptr<WebClient>& WebClient::current() {
    return engineClient->client;
}

WebClient::WebClient() {
    // Once for the process and never undone: the host may be using the library too.
    static const bool isLibraryReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    m_multiHandle = isLibraryReady ? curl_multi_init() : nullptr;
    if (m_multiHandle == nullptr) {
        throw IoError("Cannot start the HTTP client.");
    }
}

WebClient::~WebClient() {
    curl_multi_cleanup(m_multiHandle);
}

int WebClient::freeNumber() const {
    int number = 0;
    while (std::ranges::find(m_transfers, number, &WebTransfer::number) != m_transfers.end()) {
        ++number;
    }
    return number;
}

void WebClient::add(WebTransfer& transfer) {
    m_transfers.reserve(m_transfers.size() + 1);
    if (const CURLMcode code = curl_multi_add_handle(m_multiHandle, transfer.handle());
        code != CURLM_OK) {
        throw IoError(curl_multi_strerror(code));
    }
    m_transfers.push_back(&transfer);
}

void WebClient::remove(WebTransfer& transfer) {
    if (std::erase(m_transfers, &transfer) > 0) {
        curl_multi_remove_handle(m_multiHandle, transfer.handle());
    }
}

void WebClient::poll() {
    if (m_transfers.empty()) {
        return;
    }
    // One round reads one buffer of each transfer, far less than a good line brings in a frame.
    const std::int64_t limit = receivedBytes() + kMostBytesPerFrame;
    std::int64_t before = 0;
    do {
        before = receivedBytes();
        int running = 0;
        curl_multi_perform(m_multiHandle, &running);
    } while (receivedBytes() > before && receivedBytes() < limit);
    finishEndedTransfers();
}

std::int64_t WebClient::receivedBytes() const {
    std::int64_t total = 0;
    for (const WebTransfer* const transfer : m_transfers) {
        total += transfer->body().size();
    }
    return total;
}

void WebClient::finishEndedTransfers() {
    int remaining = 0;
    while (const CURLMsg* const message = curl_multi_info_read(m_multiHandle, &remaining)) {
        const auto ended =
            std::ranges::find(m_transfers, message->easy_handle, &WebTransfer::handle);
        if (message->msg == CURLMSG_DONE && ended != m_transfers.end()) {
            WebTransfer& transfer = **ended;
            const CURLcode code = message->data.result; // Removing frees the message.
            remove(transfer);
            transfer.finish(code);
        }
    }
}

} // namespace zel
