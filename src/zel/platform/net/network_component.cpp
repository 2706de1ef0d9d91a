/*
 * Keeps channels by name and updates them once per frame while the component is enabled. The map
 * shares ownership of a channel, while callers get a plain `Ref`. A channel leaves the map before
 * it is shut down, so code that runs during the shutdown no longer finds it by name.
 */
#include "zel/platform/net/network_component.h"

#include "zel/base/format.h"
#include "zel/platform/engine/engine.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/framework/framework_exception.h"
#include "zel/platform/net/network_channel.h"

namespace zel {

Ref<NetworkChannel> NetworkComponent::createChannel(std::string_view name,
                                                    std::shared_ptr<INetworkChannelHelper> helper) {
    // A header of 0 bytes would let a channel read headers endlessly without using up any input.
    if (!helper || helper->PacketHeaderLength() <= 0) {
        throw FrameworkException("The network channel's helper is invalid.");
    }
    if (m_channels.contains(name)) {
        throw FrameworkException(formatText("There is a network channel '{0}' already.", name));
    }
    const auto created = std::make_shared<NetworkChannel>(std::string(name), helper);
    // Comes before the channel is stored, so a helper that throws here leaves the name free.
    helper->Initialize(*created);
    m_channels.set(name, created);
    return created.get();
}

bool NetworkComponent::destroyChannel(std::string_view name) {
    const std::shared_ptr<NetworkChannel> doomed = m_channels.valueOr(name);
    if (doomed) {
        m_channels.erase(name);
        doomed->shutDown();
    }
    return doomed != nullptr;
}

void NetworkComponent::onEnable() {
    Engine::current().on(FramePhase::Network).add({this, &NetworkComponent::updateChannels});
}

void NetworkComponent::onDisable() {
    Engine::current().on(FramePhase::Network).remove({this, &NetworkComponent::updateChannels});
}

void NetworkComponent::onDestroy() {
    for (const auto& [name, doomed] : std::exchange(m_channels, {})) {
        doomed->shutDown();
    }
}

void NetworkComponent::updateChannels() {
    for (const auto& entry : m_channels) {
        // A packet's handler may destroy the channel that is calling it.
        const std::shared_ptr<NetworkChannel> alive = entry.second;
        // Each channel is guarded by itself, so one that throws does not cost the others their
        // frame.
        runGuarded([&] { alive->update(Time::unscaledDeltaTime()); });
    }
}

} // namespace zel
