/*
 * Each accessor calls the source delegate and dereferences first the bridge and then its answer;
 * nothing is cached, so a replaced bridge takes effect at the next call.
 */
#include "zel/services/bridge/service_bridge.h"

#include "zel/platform/engine/engine_local.h"

namespace zel {
namespace {

constinit EngineLocal<ServiceBridge::Source> bridgeSource;

IServiceBridge& bridge() {
    return deref(ServiceBridge::source()());
}

} // namespace

ServiceBridge::Source& ServiceBridge::source() {
    return *bridgeSource;
}

IConfigManager& ServiceBridge::ConfigManager() {
    return deref(bridge().GetConfigManager());
}

ILanguageMgr& ServiceBridge::LanguageMgr() {
    return deref(bridge().GetLanguageMgr());
}

} // namespace zel
