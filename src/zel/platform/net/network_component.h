#pragma once

#include "zel/base/ordered_map.h"
#include "zel/platform/framework/framework_component.h"

#include <memory>

namespace zel {

class INetworkChannelHelper;
class NetworkChannel;

/// Owns the framework's network channels, and lets them work in the network phase of each frame.
class NetworkComponent final : public FrameworkComponent {
public:
    /// Initialises the helper. Throws `FrameworkException` for a name that is taken, and for a
    /// helper that is missing or has no header.
    Ref<NetworkChannel> createChannel(std::string_view name,
                                      std::shared_ptr<INetworkChannelHelper> helper);

    /// Closes the channel and shuts its helper down. False when there is none.
    bool destroyChannel(std::string_view name);

private:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void updateChannels();

    OrderedMap<std::string, std::shared_ptr<NetworkChannel>> m_channels;
};

} // namespace zel
