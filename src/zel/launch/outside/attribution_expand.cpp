#include "zel/launch/outside/attribution_expand.h"

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/launch/outside/attribution_settings.h"
#include "zel/launch/outside/outside_services.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/scene/scene.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/product/game_defence.h"

namespace zel {
namespace {

std::optional<std::string> campaignOfReferrer(std::string_view referrer) {
    try {
        return Json::parse(referrer).at("fb_install_referrer_campaign_group_name").asString();
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

} // namespace

std::string AttributionRecord::ToString() const {
    return formatText("network:{0} campaign:{1} installReferrer:{2}", network, campaign,
                      installReferrer);
}

Ref<AttributionExpand> AttributionExpand::find() {
    for (const Ref<Scene>& scene : Scene::all()) {
        for (const Ref<SceneObject>& root : scene->roots()) {
            const auto found = root->getComponentInChildren<AttributionExpand>();
            if (found && root->activeSelf()) {
                return found;
            }
        }
    }
    return nullptr;
}

void AttributionExpand::awake() {
    const Ref<AttributionSettings> settings = sceneObject().getComponent<AttributionSettings>();
    const std::shared_ptr<IAttributionService> service = OutsideServices::current().attribution;
    if (!service || !settings->startManually) {
        return;
    }
    AttributionConfig config = settings->config();
    config.onAttributionChanged = {this, &AttributionExpand::AttributionChangedDelegate};
    config.onEventSuccess = {this, &AttributionExpand::EventSuccessCallback};
    config.onEventFailure = {this, &AttributionExpand::EventFailureCallback};
    config.onSessionSuccess = {this, &AttributionExpand::SessionSuccessCallback};
    config.onSessionFailure = {this, &AttributionExpand::SessionFailureCallback};
    config.storeName = "google_play";
    config.storeAppId = GameDefence::kBundleId;
    service->start(config);
    InitData();
}

void AttributionExpand::onDestroy() {
    adEventSuccess.clear();
    adEventFailure.clear();
}

void AttributionExpand::InitData() {
    if (const auto service = OutsideServices::current().attribution) {
        service->requestAttribution({this, &AttributionExpand::AttributionChangedDelegate});
        service->requestDeviceId({this, &AttributionExpand::onDeviceId});
        service->requestAdvertisingId({this, &AttributionExpand::onAdvertisingId});
        EngineLog::info("Attribution InitData done.");
    }
}

void AttributionExpand::AttributionChangedDelegate(const AttributionRecord& attribution) {
    m_attribution = attribution;
    EngineLog::info(formatText("Attribution: {0}", attribution.ToString()));
}

void AttributionExpand::onDeviceId(std::string_view identifier) {
    m_deviceId = identifier;
    EngineLog::info(formatText("Attribution device id: {0}", identifier));
}

void AttributionExpand::onAdvertisingId(std::string_view identifier) {
    googleAdId = identifier;
    EngineLog::info(formatText("Advertising id: {0}", identifier));
}

std::string AttributionExpand::GetAttributionJson() const {
    return m_attribution ? m_attribution->jsonResponse : std::string();
}

std::string AttributionExpand::GetChananel() const {
    if (!m_attribution) {
        return {};
    }
    if (const auto campaign = campaignOfReferrer(m_attribution->installReferrer)) {
        if (std::string channel = ParseCampaignGetChananel(*campaign); !channel.empty()) {
            return channel;
        }
    }
    return m_attribution->campaign.empty() ? m_attribution->network
                                           : ParseCampaignGetChananel(m_attribution->campaign);
}

std::string AttributionExpand::ParseCampaignGetChananel(std::string_view campaign) {
    std::string_view channel = campaign;
    if (const std::size_t hyphen = campaign.find('-'); hyphen != std::string_view::npos) {
        channel = campaign.substr(hyphen + 1);
        channel = channel.substr(0, channel.find(' '));
    }
    EngineLog::info(formatText("Install channel: {0}", channel));
    return std::string(channel);
}

} // namespace zel
