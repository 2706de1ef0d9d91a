#include "zel/launch/outside/attribution_settings.h"

#include "zel/launch/outside/outside_services.h"
#include "zel/platform/templates/saved_fields.h"
#include "zel/product/product_settings.h"

namespace zel {

void AttributionOptions::savedFields(SavedFields& fields) {
    fields("sendsInBackground", sendsInBackground);
    fields("opensDeferredDeepLinks", opensDeferredDeepLinks);
    fields("defaultTracker", defaultTracker);
    fields("isChildDirected", isChildDirected);
    fields("wantsCostData", wantsCostData);
    fields("tracksPreinstalls", tracksPreinstalls);
    fields("preinstallFilePath", preinstallFilePath);
    fields("readsAdvertisingId", readsAdvertisingId);
    fields("readsAdServices", readsAdServices);
    fields("consentWaitSeconds", consentWaitSeconds);
}

void AttributionSettings::savedFields(SavedFields& fields) {
    fields("startManually", startManually);
    fields("appToken", appToken);
    fields("environment", environment);
    fields("logLevel", logLevel);
    fields("options", options);
}

AttributionConfig AttributionSettings::config() const {
    return {.appToken = appToken.empty()
                            ? ProductSettings::current().text(ProductSetting::AttributionAppToken)
                            : appToken,
            .environment = environment,
            .allowsSuppressLogLevel = logLevel == AttributionLogLevel::Suppress,
            .logLevel = logLevel,
            .options = options};
}

void AttributionSettings::awake() {
    const std::shared_ptr<IAttributionService> service = OutsideServices::current().attribution;
    if (service && !startManually) {
        service->start(config());
    }
}

} // namespace zel
