#pragma once

#include "zel/base/format.h"
#include "zel/platform/packages/package_services.h"

namespace zel {

/// A file's address is that of the server, "/" and its name. Nothing is escaped or trimmed.
class RemoteServices final : public IRemoteServices {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : m_DefaultHostServer(std::move(defaultHostServer)),
          m_FallbackHostServer(std::move(fallbackHostServer)) {}

    [[nodiscard]] std::string GetRemoteMainURL(std::string_view fileName) const override {
        return formatText("{0}/{1}", m_DefaultHostServer, fileName);
    }

    [[nodiscard]] std::string GetRemoteFallbackURL(std::string_view fileName) const override {
        return formatText("{0}/{1}", m_FallbackHostServer, fileName);
    }

private:
    std::string m_DefaultHostServer;
    std::string m_FallbackHostServer;
};

} // namespace zel
