#include "zel/base/ref.h"
#include "zel/platform/reflection/i_member_lookup.h"
#include "zel/services/bridge/service_bridge.h"
#include "zel/services/collections/table.h"
#include "zel/services/text/convert36.h"
#include "zel/services/text/convert_util.h"
#include "zel/services/text/i_language_mgr.h"
#include "zel/services/text/string_util.h"
#include "zel/services/text/time_util.h"
#include "zel/services/text/verify_util.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace testing;

template <class Input>
using Cases = std::vector<std::pair<Input, std::string_view>>;

template <class Input>
void expectTexts(std::string (*convert)(Input), const Cases<Input>& cases) {
    for (const auto& [input, text] : cases) {
        EXPECT_EQ(convert(input), text) << input;
    }
}

using Texts = std::vector<std::string_view>;

void expectVerdicts(bool (*check)(std::string_view), const Texts& accepted, const Texts& refused) {
    EXPECT_THAT(accepted, Each(Truly(check)));
    EXPECT_THAT(refused, Each(Not(Truly(check))));
}

TEST(Convert36, ConvertsBothWaysAndRefusesWhatIsNoNumber) {
    expectTexts<std::int64_t>(
        &Convert36::IntToi36,
        {{-1, ""}, {0, ""}, {35, "z"}, {36, "10"}, {INT64_MAX, "1y2p0ij32e8e7"}});
    expectTexts(&Convert36::i36ToInt,
                {{"", "0"}, {"10", "36"}, {"1y2p0ij32e8e7", "9223372036854775807"}});
    EXPECT_EQ(Convert36::IntToi36(" +71 "), "1z");
    EXPECT_EQ(Convert36::_Base64Code().at("a"), 10);
    EXPECT_THROW((void)Convert36::IntToi36("1.5"), FormatError);
    EXPECT_THROW((void)Convert36::i36ToInt("Z"), FormatError);
    EXPECT_THROW((void)Convert36::i36ToInt("-1"), FormatError);
    EXPECT_THROW((void)Convert36::i36ToInt("1y2p0ij32e8e8"), OverflowError);
}

TEST(ConvertUtil, ParsesLenientlyAndWritesAmounts) {
    EXPECT_EQ(ConvertUtil::ToLong(" 42 "), 42);
    EXPECT_EQ(ConvertUtil::ToLong("4.2"), 0);
    EXPECT_EQ(ConvertUtil::ToInt("2147483648"), 0);
    EXPECT_EQ(ConvertUtil::ToInt(AnyValue(-7.0F)), -7);
    EXPECT_EQ(ConvertUtil::ToLong(AnyValue()), 0);
    EXPECT_EQ(ConvertUtil::ToStr(AnyValue(true)), "True");
    EXPECT_EQ(ConvertUtil::ToStr(ConvertUtil::ToByte("塔\xff")), "塔\uFFFD");
    expectTexts<int>(&ConvertUtil::ToNetSize, {{1024, "1024B"},
                                               {1025, "1.00K"},
                                               {1048576, "1,024.00K"},
                                               {1048577, "1.00M"},
                                               {1029 * 1024 + 900, "1.00M"}});
    // A fraction is cut off, never rounded up into the next unit.
    expectTexts<float>(&ConvertUtil::ToNetSize, {{1024.99F, "1024B"}, {1025.5F, "1.00K"}});
    expectTexts(&ConvertUtil::ToCashMoney,
                {{123456, "1,234.56"}, {-5, "-0.05"}, {INT64_MIN, "-92,233,720,368,547,758.08"}});
    expectTexts(&ConvertUtil::checkItemCount, {{999, "999"}, {1000, "1K"}, {1999, "1K"}});
}

TEST(StringUtil, AbbreviatesNumbers) {
    expectTexts(&StringUtil::battleAbbreviateNumber, {{0, "1"},
                                                      {-0.5, "1"},
                                                      {999.9, "999"},
                                                      {1000, "1K"},
                                                      {1050, "1.1K"},
                                                      {999999, "1000K"},
                                                      {12345678, "12.3M"},
                                                      {2.5e9, "2.5B"},
                                                      {-5000, "-5000"}});
    expectTexts(&StringUtil::abbreviateNumber, {{2.5, "3"},
                                                {9999, "9999"},
                                                {10001, "10K"},
                                                {10100, "10.1K"},
                                                {10050, "10.05K"},
                                                {12345, "12.34K"},
                                                {999999, "999.99K"},
                                                {999999999, "1000M"},
                                                {1.5e12, "1500B"},
                                                {-123456, "-123456"}});
}

TEST(StringUtil, CutsAndJoinsBySixteenBitUnits) {
    EXPECT_EQ(StringUtil::ConcatStr("a", std::optional<std::string>(), nullptr, std::string("b")),
              "ab");
    EXPECT_EQ(StringUtil::subBetweenString("]x[ab]y]", "[", "]"), "ab");
    EXPECT_EQ(StringUtil::subBetweenString("]x[ab", "[", "]"), "");
    EXPECT_EQ(StringUtil::subBetweenString("x", "long", "x"), "");
    EXPECT_THAT(StringUtil::split("a::::b", "::"), Optional(ElementsAre("a", "", "b")));
    EXPECT_EQ(StringUtil::split("a", ""), std::nullopt);
    EXPECT_EQ(StringUtil::hideName("张三丰ab", 1, 2), "张**ab");
    EXPECT_EQ(StringUtil::hideName("abc", 1, 2), "");
    EXPECT_THROW((void)StringUtil::hideName("abc", -1, 2), OutOfRangeError);
    EXPECT_EQ(StringUtil::strLenChiniese("塔防ab😀"), 8);
}

TEST(StringUtil, ValidatesTexts) {
    expectVerdicts(&StringUtil::isHaveChinese, {"a塔"}, {"", "é、"});
    expectVerdicts(&StringUtil::isHaveSpecial, {"a b", "_", "é"}, {"", "aZ9塔"});
    expectVerdicts(&StringUtil::checkAllNumber, {"007"}, {"", "-1", "１"});
    expectVerdicts(&StringUtil::isLettersAndNumbers, {"a1!", "1\na"}, {"", "abc", "é1"});
    expectVerdicts(&StringUtil::checkPassword, {"a1", "1-A", "x\n9y"}, {"abc", "1\na"});
    expectVerdicts(&StringUtil::checkEmail, {"ann.b+c@mail.example.com", "to ann@ab.io."},
                   {"", "ann@example", "ann@a.io", "@ab.io"});
    expectVerdicts(&StringUtil::checkEmailTwo, {"ann_@ab.io"},
                   {"_ann@ab.io", "ann.@ab.io", "a..b@ab.io", "ann@ab.", "ann@ab.io x"});
    expectVerdicts(&StringUtil::checkEmailSpecial, {"ann@ab.io", "ann", "ann_@ab", "é.a-b@é.io"},
                   {"", "@", "@ab", "ann@", "a@b@c", "a@b@c@d", "_ann@ab", "ann-@ab", "ann.@ab",
                    "a..b@ab", "a+b@ab", "ann@a..b", "ann@a_.b", "ann@a-b", "ann@.ab", "ann@ab_",
                    "a n@ab", "ann@ab\n", "塔@ab"});
}

TEST(StringUtil, ExtractsFromHtml) {
    constexpr std::string_view kPage =
        R"(<A class=x HREF='/one'>First</a> <IMG alt="" SRC = "1.png"/><img src=><img src=2.png >)";
    EXPECT_EQ(StringUtil::GetTitleContentAttr(kPage, "a", "href"), "/one");
    EXPECT_EQ(StringUtil::GetTitleContentAttr(kPage, "a", "id"), "");
    EXPECT_EQ(StringUtil::GetTitleContent(kPage, "a"), "First");
    EXPECT_THAT(StringUtil::GetHtmlImageUrlList(kPage), ElementsAre("1.png", "", "2.png"));
}

TEST(StringUtil, ReadsJsonIntoBagsOfTheNarrowestKinds) {
    const auto bag = StringUtil::deJson(R"({"a": {
        "ints": "[1,2]", "floats": "[1.0,2]", "texts": "[\"p\"]", "grid": "[[1],[2,3]]",
        "cube": "[[[0.5]]]", "mixed": "[1,\"p\"]", "int": "7", "number": 8, "float": "2.5",
        "big": 4294967296, "text": "hi", "empty": "", "flag": true}})")
                         ->GetTable("a");
    EXPECT_THAT(*bag->GetList<int>("ints"), ElementsAre(1, 2));
    EXPECT_THAT(*bag->GetList<float>("floats"), ElementsAre(1.0F, 2.0F));
    EXPECT_THAT(*bag->GetList<std::string>("texts"), ElementsAre("p"));
    EXPECT_THAT(*bag->GetList<std::vector<int>>("grid"), ElementsAre(SizeIs(1), ElementsAre(2, 3)));
    EXPECT_EQ(bag->GetList<std::vector<std::vector<float>>>("cube")->at(0).at(0).at(0), 0.5F);
    EXPECT_EQ(bag->GetInt("int") + bag->GetInt("number"), 15);
    EXPECT_EQ(bag->GetFloat("float"), 2.5F);
    EXPECT_EQ(bag->GetFloat("big"), 4294967296.0F);
    for (const auto& [key, text] : Cases<std::string_view>{
             {"mixed", R"([1,"p"])"}, {"text", "hi"}, {"empty", ""}, {"flag", "True"}}) {
        EXPECT_EQ(bag->Get<std::string>(key), text);
    }
    for (const std::string_view malformed : {"[]", R"({"a": 1})", R"({"a": {"b": null}})"}) {
        EXPECT_THROW((void)StringUtil::deJson(malformed), FormatError) << malformed;
    }
}

TEST(StringUtil, LooksUpPropertiesBeforeFields) {
    struct Hero : IMemberLookup {
        AnyDictionary publicProperties() const override { return {{"level", 3}}; }
        AnyDictionary publicFields() const override { return {{"level", 4}, {"name", "Ann"}}; }
    } hero;
    EXPECT_EQ(StringUtil::GetValueFromObjectByString(hero, "level").as<int>(), 3);
    EXPECT_EQ(StringUtil::GetValueFromObjectByString(hero, "name").as<std::string>(), "Ann");
    EXPECT_THAT(
        [&] { return StringUtil::GetValueFromObjectByString(hero, "Name"); },
        ThrowsMessage<ArgumentError>(StrEq("No property or field found with the name Name")));
    EXPECT_EQ(Table(hero).ToDictionary().size(), 1U);
}

TEST(VerifyUtil, KnowsOnlyNoneTextsAndUntypedListsAsEmpty) {
    for (const AnyValue& value :
         AnyList{nullptr, static_cast<const char*>(nullptr), "", std::make_shared<AnyList>(),
                 std::shared_ptr<Table>(), Ref<Tracked>()}) {
        EXPECT_TRUE(VerifyUtil::isEmpty(value)) << value.ToString();
    }
    for (const AnyValue& value : AnyList{" ", 0, false, std::make_shared<std::vector<int>>()}) {
        EXPECT_TRUE(VerifyUtil::isNotEmpty(value)) << value.ToString();
    }
}

TEST(TimeUtil, WritesDurations) {
    for (const auto& [time, type, text] :
         std::vector<std::tuple<int, int, std::string_view>>{{90061, 1, "01:01:01:01"},
                                                             {90061, 2, "25:01:01"},
                                                             {3725, 3, "01:02"},
                                                             {3725, 4, "62:05"},
                                                             {5, 9, "00:00:00"},
                                                             {-5, 2, "00:00:-05"},
                                                             {-4000, 3, "00:00"},
                                                             {-4000, 4, "00:-4000"}}) {
        EXPECT_EQ(TimeUtil::convertSecondToTime(time, type), text);
    }
    expectTexts<std::int64_t>(
        &TimeUtil::convertSecondToTime,
        {{86399, "23:59:59"}, {86400, "01d 00h 00m"}, {180179, "02d 02h 02m"}});
}

TEST(TimeUtil, WritesDatesInTheHostsTimeZone) {
    test::TestEngine engine;
    engine.host().utcOffsetSeconds = [](std::int64_t second) { return second < 0 ? 0 : 8 * 3600; };
    EXPECT_EQ(TimeUtil::convertDateTime(1709136000), "2024-02-29 00:00:00");
    EXPECT_EQ(TimeUtil::convertDateTimeMs(-1), "1969-12-31 23:59:59");
    EXPECT_THROW((void)TimeUtil::convertDateTime(INT64_MAX), OutOfRangeError);
    engine.unixMilliseconds = 5;
    EXPECT_EQ(ConvertUtil::GetCurrentTime(), 62'135'596'800'005 + 8 * 3'600'000);
}

TEST(TimeUtil, FillsTheModulesRelativeTimeTexts) {
    struct Module : IServiceBridge, ILanguageMgr {
        IConfigManager* GetConfigManager() override { return nullptr; }
        ILanguageMgr* GetLanguageMgr() override { return this; }
        std::string getText(std::string_view key) override {
            return key.back() + std::string(":$[Time]");
        }
    } module;
    test::TestEngine engine;
    EXPECT_THROW((void)TimeUtil::convertToRelativeTime(0), NullReferenceError);
    ServiceBridge::source() = [&]() -> IServiceBridge* { return &module; };
    expectTexts(&TimeUtil::convertToRelativeTime, {{59, "1:$[Time]"},
                                                   {60, "2:1"},
                                                   {-120, "2:2"},
                                                   {3600, "3:1"},
                                                   {86399, "3:23"},
                                                   {86400, "4:1"},
                                                   {604799, "4:6"},
                                                   {604800, "5:$[Time]"},
                                                   {INT64_MIN, "5:$[Time]"}});
}

} // namespace
} // namespace zel
