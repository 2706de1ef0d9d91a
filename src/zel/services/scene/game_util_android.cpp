/*
 * Asks Google Play services on Android whether they are usable, and offers a text to other apps
 * through the system's share chooser. Both methods reach Java through the host's bridge, naming
 * classes and methods as text, so a misspelt name shows up only at run time.
 */
#include "zel/platform/device/i_android_bridge.h"
#include "zel/platform/engine/host.h"
#include "zel/services/log/log_util.h"
#include "zel/services/scene/game_util.h"

namespace zel {
namespace {

constexpr std::string_view kIntentClass = "android.content.Intent";
constexpr int kServicesSuccess = 0;

// The bridge stays owned by its shared pointers; callers borrow it for one call and do not keep
// the reference.
IAndroidBridge& androidBridge() {
    const std::shared_ptr<IAndroidBridge>& bridge = Host::current().androidBridge;
    if (!bridge) {
        throw NotSupportedError("The host supplies no Android bridge.");
    }
    return *bridge;
}

// Takes the result by value so that its content can be moved out. The kind must match exactly, as
// nothing is converted.
template <class Kind>
Kind expect(JavaValue result) {
    Kind* const value = std::get_if<Kind>(&result);
    if (value == nullptr) {
        throw InvalidCastError("A Java call gave a result of an unexpected kind.");
    }
    return std::move(*value);
}

} // namespace

bool GameUtil::isPlayServicesAvailable() {
    LogUtil::Log("判断是否支持谷歌服务");
    IAndroidBridge& bridge = androidBridge();
    // The check is an instance method in Java, so the shared instance has to be fetched first.
    const auto availability = expect<std::shared_ptr<IJavaObject>>(bridge.callStatic(
        "com.google.android.gms.common.GoogleApiAvailability", "getInstance", {}));
    const int code = expect<int>(
        deref(availability).call("isGooglePlayServicesAvailable", {bridge.currentActivity()}));
    EngineLog::info(formatText("判断是否支持谷歌服务 IsPlayServicesAvailable value:{0}", code));
    return code == kServicesSuccess;
}

void GameUtil::ShareText(std::string_view subject, std::string_view text) {
    IAndroidBridge& bridge = androidBridge();
    const std::shared_ptr<IJavaObject> activity = bridge.currentActivity();
    const std::shared_ptr<IJavaObject> intent = bridge.create(kIntentClass);
    IJavaObject& send = deref(intent);
    send.call("setAction", {"android.intent.action.SEND"});
    send.call("putExtra", {"android.intent.extra.SUBJECT", std::string(subject)});
    send.call("putExtra", {"android.intent.extra.TEXT", std::string(text)});
    send.call("setType", {"text/plain"});
    const JavaValue chooser =
        bridge.callStatic(kIntentClass, "createChooser", {intent, "Compartilhe meu link"});
    // The chooser wraps the send intent, so it is the chooser that gets started.
    deref(activity).call("startActivity", {chooser});
}

} // namespace zel
