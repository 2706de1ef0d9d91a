/*
 * Checks how product settings are validated, and how the run mode, server addresses and process id
 * follow from the host. The settings tests feed in bad values and read the error text. Most of the
 * others build a TestEngine first, because the code under test takes its editor flag, device id,
 * stored strings and files from there. Much of this state is reached through static calls, so the
 * order of lines within a test matters: the same call can answer differently later on.
 */
#include "zel/base/json.h"
#include "zel/platform/regex/regex.h"
#include "zel/platform/storage/settings_store.h"
#include "zel/product/asset_records.h"
#include "zel/product/resource_constant.h"
#include "zel/product/run_mode_const.h"
#include "zel/product/version.h"
#include "zel/product/version_util.h"

#include "support/test_engine.h"
#include "support/test_product.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace testing;

TEST(ProductSettings, RefuseAMalformedValueWithoutShowingIt) {
    using enum ProductSetting;
    // The TapCode row has the same length as the value accepted further down, 000011110000, and
    // fails on its final 2. The token row ends in a line break, which a pattern anchored with $
    // can let through in some regex dialects.
    const std::vector<std::pair<ProductSetting, std::string>> cases{
        {BundleKey, std::string(31, 'k')},
        {BundleStreamIv, std::string(17, 'k')},
        {ScramblerTable, std::string(256, 'k')},
        {ManifestKey, "twelveletter"},
        {TextCipherKey, "Thirteenlette"},
        {NetworkKey, "seventeen-letters"},
        {TapCode, "010101010102"},
        {AttributionAppToken, "abcdefabcdef\n"},
        {DeployAssetServerUrl, "https://no.slash"},
        {DeployServerUrl, "https://a b"}};
    for (const auto& [setting, value] : cases) {
        // The name tells the developer which setting to mend. The value must stay out because
        // settings include keys, and error texts end up in logs.
        EXPECT_THAT([&] { ProductSettings().set(setting, value); },
                    ThrowsMessage<ProductSettingError>(
                        AllOf(HasSubstr(enumName(setting)), Not(HasSubstr(value)))));
    }
}

TEST(ProductSettings, ComeFromTheHostAloneAndNameWhatIsMissing) {
    test::TestEngine engine;
    // A bare engine has no settings installed, so each read fails by name. The set in
    // test::productSettings() must cover each enumerator, so a new setting has to be added there
    // too.
    for (const ProductSetting setting : enumValues<ProductSetting>()) {
        EXPECT_THAT([&] { return ProductSettings::current().text(setting); },
                    ThrowsMessage<ProductSettingError>(HasSubstr(enumName(setting))));
        EXPECT_TRUE(test::productSettings().has(setting));
    }
}

TEST(ProductSettings, ReadBytesAsHexadecimalFromJson) {
    const auto read = [](std::string_view json) {
        return ProductSettings::fromJson(Json::parse(json));
    };
    const ProductSettings settings =
        read(R"({"ScramblerKey": "00ff0102030405060708090a0b0c0d0e", "TapCode": "000011110000"})");
    // Two digits make one byte: 00 lands at index 0 and ff at index 1.
    EXPECT_EQ(settings.bytes(ProductSetting::ScramblerKey)[1], 0xFF);
    EXPECT_EQ(settings.text(ProductSetting::TapCode), "000011110000");
    EXPECT_THROW(read(R"({"TapKode": "000011110000"})"), ProductSettingError);
    EXPECT_THAT([&] { read(R"({"BundleKey": "secret"})"); },
                ThrowsMessage<ProductSettingError>(Not(HasSubstr("secret"))));
}

TEST(RunMode, IsFixedOnADeviceAndPicksTheAssetServer) {
    test::TestEngine engine;
    test::installProductSettings();
    // Asked before the run mode is read, the address still names the test host. After the two
    // reads below, the same call gives the deploy host, so these lines can't be reordered.
    EXPECT_EQ(ResourceConstant::GetAssetServerUrl(), "http://test-assets.invalid/ANDROID/1.2");
    EXPECT_EQ(VersionUtil::getResourceMode(), ResourceMode::Updatable);
    EXPECT_EQ(Version::RunModeData()->ToString(),
              "ResourceMode:BackendAssets Entrance:Deploy ProductTag:Defence DeviceId: LogFilter:");
    EXPECT_EQ(ResourceConstant::GetAssetServerUrl(), "https://assets.invalid/ANDROID/1.2");
    EXPECT_EQ(ResourceConstant::CurrentGameVersion(), "1.2.0.11");
}

TEST(RunMode, ComesFromTheDevelopersFileInTheEditor) {
    test::TestEngine engine([](Host& host) {
        host.isEditor = true;
        host.deviceId = "desk";
    });
    EXPECT_THROW(VersionUtil::setRunMode(), IoError);
    // Stored 0, 1 and 2 map to one more than themselves, while values outside that range, here -1
    // and 7, fall back to 3.
    for (const auto& [stored, mode] : {std::pair{0, 1}, {1, 2}, {2, 3}, {-1, 3}, {7, 3}}) {
        engine.folder().write("Library/RunMode.json",
                              Json(Json::Object{{"ResourceMode", stored}}).dump());
        VersionUtil::setRunMode();
        EXPECT_EQ(static_cast<int>(VersionUtil::getResourceMode()), mode);
    }
    // The file from the last round is still in force. Its 7 survives unclamped in the data and
    // through the JSON round trip; just getResourceMode maps it to 3.
    EXPECT_EQ(RunMode::fromJson(Version::RunModeData()->toJson()).ToString(),
              "ResourceMode:7 Entrance:Develop ProductTag:Default DeviceId:desk LogFilter:");
    engine.folder().write("Library/RunMode.json", "[]");
    EXPECT_THROW(VersionUtil::setRunMode(), FormatError);
}

TEST(RunMode, LetsThePickedServerDecideOnlyInADevelopmentBuild) {
    test::TestEngine engine;
    const RunMode develop;
    const RunMode deploy{.Entrance = EntranceType::Deploy};
    SettingsStore::setString("currentServerName", "zel-prod(正式服)");
    // The formal server is picked, yet the answer is false until the host counts as a development
    // build.
    EXPECT_FALSE(develop.IsFormalServer());
    engine.host().isDevelopmentBuild = true;
    EXPECT_TRUE(develop.IsFormalServer());
    SettingsStore::setString("currentServerName", "other");
    EXPECT_FALSE(deploy.IsFormalServer());
    SettingsStore::setString("currentServerName", "");
    EXPECT_TRUE(deploy.IsFormalServer());
}

TEST(RunMode, CountsOnlyTheLocalAndDevelopEntrancesAsDevelopServers) {
    test::TestEngine engine;
    for (const auto& [entrance, isDevelop] :
         {std::pair{0, true}, {1, true}, {2, false}, {3, false}, {-1, false}, {7, false}}) {
        // The braces turn a plain integer into the enum without checking for a matching
        // enumerator, so -1 and 7 do reach the method.
        EXPECT_EQ(RunMode{.Entrance = EntranceType{entrance}}.IsDevelopServer(), isDevelop)
            << entrance;
    }
}

TEST(RunMode, ConvertsItsFilterAndItsResourceNames) {
    test::TestEngine engine;
    // The expected list fits splitting at both \r and \n, dropping empty pieces, then trimming.
    // The last piece is two spaces, so it isn't empty when pieces are dropped and ends up as "".
    // Joining the list again therefore leaves a trailing line break.
    RunMode mode{.LogFilterText = "battle\r\n\n  ui \r  "};
    mode.UpdateLogFilterFromText();
    EXPECT_THAT(mode.LogFilter, ElementsAre("battle", "ui", ""));
    mode.UpdateLogFilterText();
    EXPECT_EQ(mode.LogFilterText, "battle\nui\n");

    EXPECT_EQ(RunModeConst::ConvResourceType(1), "StreamingAssets");
    EXPECT_EQ(RunModeConst::ConvResourceType(""), ResourceType::LocalFiles);
    EXPECT_THROW((void)RunModeConst::ConvResourceType("Cloud"), ArgumentError);
    EXPECT_EQ(ResCompareFile().addTime, "11-14 22:13:20");
}

TEST(VersionUtil, KeepsOneProcessIdForEachRun) {
    test::TestEngine engine;
    const std::string id = VersionUtil::getProcessId();
    // The shape is 8-4-4-4-12 lowercase hexadecimal digits. The id is kept between calls and
    // replaced once the engine restarts.
    EXPECT_TRUE(Regex("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$").isMatch(id)) << id;
    EXPECT_EQ(VersionUtil::getProcessId(), id);
    engine.restart();
    EXPECT_NE(VersionUtil::getProcessId(), id);
}

} // namespace
} // namespace zel
