#include "zel/product/game_defence.h"

#include "zel/product/product_settings.h"
#include "zel/product/version.h"

namespace zel {
namespace {

ServerConfig serversOf(EntranceType entrance, ProductSetting socketServer) {
    return {entrance, {ProductSettings::current().text(socketServer)}, {""}};
}

} // namespace

ServerConfig GameDefence::getServerConfig() const {
    switch (deref(Version::RunModeData()).Entrance) {
    case EntranceType::Local:
        return serversOf(EntranceType::Local, ProductSetting::LocalServerUrl);
    case EntranceType::Develop:
        return serversOf(EntranceType::Develop, ProductSetting::DevelopServerUrl);
    case EntranceType::PreDeploy:
        return serversOf(EntranceType::PreDeploy, ProductSetting::PreDeployServerUrl);
    default:
        return serversOf(EntranceType::Deploy, ProductSetting::DeployServerUrl);
    }
}

} // namespace zel
