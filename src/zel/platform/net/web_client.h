#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zel {

class WebTransfer;

/// The engine's running transfers and their shared connections. `WebRequest` is the way in.
class WebClient {
public:
    /// Transfers share the client, so one may outlive the engine.
    [[nodiscard]] static const std::shared_ptr<WebClient>& current();

    WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;
    ~WebClient();

    /// Empty for the system's.
    [[nodiscard]] const std::string& trustedCertificates() const { return m_certificates; }
    void trustedCertificates(std::string certificates) { m_certificates = std::move(certificates); }

    /// The lowest number that no running transfer has. Partial files are named by it, so those that
    /// a killed process left behind are overwritten and do not pile up.
    [[nodiscard]] int freeNumber() const;

    void add(WebTransfer& transfer);
    void remove(WebTransfer& transfer);

    /// Moves whatever the network has ready, without waiting for more.
    void poll();

private:
    [[nodiscard]] std::int64_t receivedBytes() const;
    void finishEndedTransfers();

    void* m_multiHandle = nullptr;
    std::vector<WebTransfer*> m_transfers;
    std::string m_certificates;
};

} // namespace zel
