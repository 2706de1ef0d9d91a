/*
 * Checks how the launcher's wrappers pass calls on to analytics, crash reporting and attribution.
 * One fake plays all three services: it notes calls as lines of text, keeps the callbacks it is
 * given and lets a test answer them when it likes. The fixture installs the fake before it starts
 * the launcher, because the wrappers take up their services during the start. Tests then call the
 * wrappers or fire the kept callbacks, and compare the noted lines, the errors or the channel that
 * comes out.
 */
#include "zel/launch/outside/outside_services.h"

#include "zel/base/format.h"
#include "zel/launch/outside/analytics_mgr.h"
#include "zel/launch/outside/attribution_expand.h"
#include "zel/launch/outside/crash_report_mgr.h"

#include "launch/launch_fixture.h"
#include "support/loopback_server.h"

namespace zel::test {
namespace {

using namespace testing;

/// All three services, which note their calls in one list and answer when the test says.
struct FakeServices final : IAnalyticsService, ICrashReportService, IAttributionService {
    void checkAndFixDependencies(Action<DependencyStatus> onChecked) override {
        // Kept and not answered, so that a test can look at the time before the service is ready
        // and choose the outcome.
        answerCheck = onChecked;
    }
    void setCollectionEnabled(bool isEnabled) override { note("collect {0}", isEnabled); }
    void setSessionTimeout(int minutes) override { note("timeout {0}", minutes); }
    void setUserId(std::string_view userId) override { note("user {0}", userId); }

    void setUserProperty(std::string_view name, std::string_view value) override {
        note("property {0}={1}", name, value);
    }

    void logEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        note("{0}", name);
        for (const AnalyticsParameter& parameter : parameters) {
            std::visit(
                [&](const auto& value) {
                    // The parameters join the line that note() has just added, which gives for
                    // example "level_up level=3 character=archer".
                    appendFormatted(calls.back(), " {0}={1}", parameter.name, value);
                },
                parameter.value);
        }
    }

    void log(std::string_view message) override {
        // A message that stands for a failing service, to show that its error stops at the
        // wrapper.
        if (message == "throw") {
            throw IoError("full");
        }
        note("crash log {0}", message);
    }

    // The whole configuration is kept because its callbacks are the way in which a test reports
    // sessions and attributions.
    void start(const AttributionConfig& startedWith) override { config = startedWith; }
    void requestAttribution(Action<const AttributionRecord&> /*onAnswer*/) override {}
    // Answered at once, inside the call, unlike the dependency check.
    void requestDeviceId(Action<std::string_view> onAnswer) override { onAnswer("their-id"); }
    void requestAdvertisingId(Action<std::string_view> onAnswer) override { onAnswer("ad-id"); }

    void note(std::string_view pattern, const auto&... values) {
        calls.push_back(formatText(pattern, values...));
    }

    std::vector<std::string> calls;
    Action<DependencyStatus> answerCheck;
    AttributionConfig config;
};

class OutsideServicesTest : public LauncherFixture {
protected:
    OutsideServicesTest() {
        // One object serves in all three places, so the calls to different services land in one
        // list and their order can be compared.
        OutsideServices::current() = {.analytics = fake, .attribution = fake, .crashReport = fake};
        Launcher::start();
        engine.step();
    }

    std::shared_ptr<FakeServices> fake = std::make_shared<FakeServices>();
};

TEST_F(OutsideServicesTest, NothingIsSentUntilTheAnalyticsServiceIsReady) {
    const Ref<AnalyticsMgr> analytics = AnalyticsMgr::Instance();
    const Ref<CrashReportMgr> crashes = CrashReportMgr::Instance();
    // Run twice with the same calls, once after a refusal and once after the service is ready.
    const auto sendAll = [&] {
        const Error error("unseen");
        analytics->LogLevelUp(3, "archer");
        analytics->LogTutorialComplete();
        analytics->LogSpendVirtualCurrency("bow", "gold", 2.5);
        analytics->SetUserProperty("rank", "2");
        analytics->SetUserId("u7");
        crashes->Log("line");
        crashes->Log("throw");
        crashes->RecordNonFatal(&error, "context");
        crashes->RecordNonFatal(&error, "");
        crashes->RecordNonFatal(&error, "throw");
        crashes->RecordNonFatal(nullptr, "no exception");
    };
    fake->answerCheck(DependencyStatus::Outdated);
    sendAll();
    // The calls made until now are dropped, not saved up: the list further down holds each of them
    // once, from the second run.
    EXPECT_THAT(fake->calls, IsEmpty());

    fake->answerCheck(DependencyStatus::Available);
    sendAll();
    // The first four lines come from the service becoming ready. Of the crash calls only "line"
    // and "context" leave a line: an empty context and a missing error add none, and the two
    // "throw" messages fail.
    EXPECT_THAT(
        fake->calls,
        ElementsAre("collect True", "timeout 30", "app_open", StartsWith("crash log "),
                    "level_up level=3 character=archer", "tutorial_complete",
                    "spend_virtual_currency item_name=bow virtual_currency_name=gold value=2.5",
                    "property rank=2", "user u7", "crash log line", "crash log context"));
    EXPECT_THAT(engine.errors(), ElementsAre(HasSubstr("Outdated"), HasSubstr("full")));
}

TEST_F(OutsideServicesTest, ASecondWrapperDestroysItself) {
    const Ref<AnalyticsMgr> first = AnalyticsMgr::Instance();
    const Ref<AnalyticsMgr> second = SceneObject::create()->addComponent<AnalyticsMgr>();
    engine.step();
    // The newcomer is gone after one frame and its reference reads as false, while the first
    // wrapper keeps its place and still reacts to the service's answer.
    EXPECT_FALSE(second);
    EXPECT_EQ(AnalyticsMgr::Instance(), first);
    fake->answerCheck(DependencyStatus::Available);
    EXPECT_THAT(fake->calls, Contains("app_open"));
}

TEST_F(OutsideServicesTest, AttributionStartsWithTheProductsTokenAndNamesTheDevice) {
    EXPECT_EQ(fake->config.appToken, "testtoken123");
    EXPECT_EQ(fake->config.storeName, "google_play");
    EXPECT_EQ(fake->config.storeAppId, "com.brenvik.zel");
    EXPECT_EQ(AttributionExpand::find()->GetAttributionId(), "their-id");

    std::string heard;
    // Listens to failures alone, so the text of the successful session must not turn up in heard.
    AttributionExpand::find()->adSessionFailure.add(
        [&](const AttributionReport& report) { heard += report.message; });
    fake->config.onSessionSuccess({.message = "success"});
    fake->config.onSessionFailure({.message = "failure"});
    EXPECT_EQ(heard, "failure");

    LoopbackServer server;
    // The server has no answer prepared, so the version check fails and ends in a dialog. Its
    // request is what matters: deviceId holds the advertising id instead of the host's device-1.
    ProductSettings::current().set(ProductSetting::DeployServerUrl, server.url());
    ASSERT_TRUE(stepNetworkUntil(engine, &isDialogShown));
    EXPECT_THAT(server.takeRequests(), ElementsAre(Field(&LoopbackServer::Request::body,
                                                         StartsWith(R"({"deviceId":"ad-id")"))));
}

TEST_F(OutsideServicesTest, TheChannelComesFromTheReferrerTheCampaignOrTheNetwork) {
    EXPECT_EQ(AttributionExpand::find()->GetChananel(), "");
    EXPECT_EQ(AttributionExpand::find()->GetAttributionJson(), "");
    const auto referrer = [](std::string_view value) {
        // The value goes in as it is, so a caller brings its own quotes, and a bare 5 becomes a
        // JSON number instead of a text.
        return formatText(R"({{"fb_install_referrer_campaign_group_name": {0}}})", value);
    };
    // Campaign, referrer and expected channel. The channel is what follows the first dash, up to a
    // space: "spring-promo video" gives "promo" and "a-b-c" gives "b-c". A name without a dash is
    // taken whole. A referrer that yields a channel goes before the campaign; broken JSON, a
    // number or an empty result falls back to it. The network is used when the campaign itself is
    // empty, but not when the campaign is "a- b", which leaves the channel empty.
    const std::vector<std::array<std::string, 3>> cases{
        {"spring-promo video", "", "promo"},
        {"a-b-c", "", "b-c"},
        {"brand", "not json", "brand"},
        {"a- b", "", ""},
        {"brand", referrer(R"("x-social feed")"), "social"},
        {"brand", referrer(R"("x- y")"), "brand"},
        {"", referrer("5"), "organic"}};
    for (const auto& [campaign, installReferrer, channel] : cases) {
        fake->config.onAttributionChanged(
            {.network = "organic", .campaign = campaign, .installReferrer = installReferrer});
        EXPECT_EQ(AttributionExpand::find()->GetChananel(), channel) << campaign << installReferrer;
    }
    fake->config.onAttributionChanged({.network = "organic", .jsonResponse = R"({"a": 1})"});
    EXPECT_EQ(AttributionExpand::find()->GetAttributionJson(), R"({"a": 1})");
}

} // namespace
} // namespace zel::test
