#pragma once

#include "zel/base/event.h"
#include "zel/launch/outside/i_attribution_service.h"
#include "zel/platform/scene/component.h"

#include <optional>

namespace zel {

/// Starts the host's attribution service with the `AttributionSettings` on its object, keeps what
/// the service reports and works the install channel out from it. Each text is "" until it is
/// known.
class AttributionExpand final : public Component {
public:
    /// The first active one in any scene, or null.
    [[nodiscard]] static Ref<AttributionExpand> find();

    /// Asks the service for the record and the two identifiers, without waiting for them.
    void InitData();

    /// From the install referrer's campaign, else from the record's own, else the network's name.
    [[nodiscard]] std::string GetChananel() const;

    /// "promo" for "spring-promo video": from the first "-" to the next blank, or the whole text.
    [[nodiscard]] static std::string ParseCampaignGetChananel(std::string_view campaign);

    [[nodiscard]] const std::string& GetAttributionId() const { return m_deviceId; }
    [[nodiscard]] std::string GetAttributionJson() const;
    [[nodiscard]] const std::string& GetGoogleAdId() const { return googleAdId; }

    // The service's callbacks.
    void AttributionChangedDelegate(const AttributionRecord& attribution);
    void EventSuccessCallback(const AttributionReport& report) { adEventSuccess(report); }
    void EventFailureCallback(const AttributionReport& report) { adEventFailure(report); }
    void SessionSuccessCallback(const AttributionReport& report) { adSessionSuccess(report); }
    void SessionFailureCallback(const AttributionReport& report) { adSessionFailure(report); }

    std::string googleAdId;
    Event<const AttributionReport&> adEventSuccess;
    Event<const AttributionReport&> adEventFailure;
    Event<const AttributionReport&> adSessionSuccess;
    Event<const AttributionReport&> adSessionFailure;

private:
    void awake() override;
    void onDestroy() override;

    void onDeviceId(std::string_view identifier);
    void onAdvertisingId(std::string_view identifier);

    std::optional<AttributionRecord> m_attribution;
    std::string m_deviceId;
};

} // namespace zel
