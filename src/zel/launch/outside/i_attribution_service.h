#pragma once

#include "zel/base/delegate.h"
#include "zel/base/enum.h"

#include <string>

namespace zel {

class SavedFields;

ZEL_ENUM(AttributionEnvironment, Sandbox, Production);
ZEL_ENUM(AttributionLogLevel, Verbose, Debug, Info, Warning, Error, Suppress);

/// Where the service believes that this installation came from.
struct AttributionRecord {
    [[nodiscard]] std::string ToString() const;

    std::string network;
    std::string campaign;
    std::string installReferrer; ///< A JSON object, where the store gave one.
    std::string jsonResponse;
};

/// How the sending of an event or of a session went.
struct AttributionReport {
    std::string message;
    std::string eventToken; ///< Empty for a session.
    std::string jsonResponse;
    bool willRetry = false;
};

/// The start-up options that pass from the scene to the service unread.
struct AttributionOptions {
    void savedFields(SavedFields& fields);

    bool sendsInBackground = false;
    bool opensDeferredDeepLinks = true;
    std::string defaultTracker;
    bool isChildDirected = false;
    bool wantsCostData = false;
    bool tracksPreinstalls = false;
    std::string preinstallFilePath;

    // For iOS only.
    bool readsAdvertisingId = true;
    bool readsAdServices = true;
    int consentWaitSeconds = 0;

    bool operator==(const AttributionOptions&) const = default;
};

/// What the service is started with. It keeps the callbacks, and calls them whenever they apply.
struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool allowsSuppressLogLevel = false;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    AttributionOptions options;
    std::string storeName;
    std::string storeAppId;

    Action<const AttributionRecord&> onAttributionChanged;
    Action<const AttributionReport&> onEventSuccess;
    Action<const AttributionReport&> onEventFailure;
    Action<const AttributionReport&> onSessionSuccess;
    Action<const AttributionReport&> onSessionFailure;
};

/// What `AttributionExpand` asks of the host's attribution service.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void start(const AttributionConfig& config) = 0;

    // Each answers at most once, at any later time or within the call.
    virtual void requestAttribution(Action<const AttributionRecord&> onAnswer) = 0;
    virtual void requestDeviceId(Action<std::string_view> onAnswer) = 0;
    virtual void requestAdvertisingId(Action<std::string_view> onAnswer) = 0;
};

} // namespace zel
