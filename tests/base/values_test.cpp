/*
 * Pins down the value helpers: number conversion, angles, formatting, enums, encodings, parsing,
 * JSON and type names. The cases sit at the edges, such as halves, limits, NaN, cut-off characters
 * and malformed input, where a helper must either give a fixed substitute or refuse.
 */
#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/base/numbers.h"
#include "zel/base/rotation.h"
#include "zel/base/text.h"
#include "zel/base/type_key.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace zel {
namespace {

using testing::ElementsAre;

// `Snow` follows `Rain` and is 5, `Storm` is 16, and `Unknown` is the smallest although it stands
// third.
ZEL_ENUM(Weather, Rain = 4, Snow, Unknown = -1, Storm = 0x10, );

TEST(Numbers, ConversionsSaturateAndRoundHalvesToEven) {
    struct Case {
        float value;
        int truncated, rounded, floored, ceiled;
    };
    // 2.5 rounds to 2 and 3.5 to 4, their even neighbours. Past the range of `int`, where a plain
    // cast is undefined, the nearer limit is expected, and 0 for NaN.
    for (const Case& row : {Case{2.5F, 2, 2, 2, 3},
                            {3.5F, 3, 4, 3, 4},
                            {-2.5F, -2, -2, -3, -2},
                            {3e9F, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                            {-INFINITY, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
                            {NAN, 0, 0, 0, 0}}) {
        EXPECT_THAT((std::array{truncateToInt(row.value), roundToInt(row.value),
                                floorToInt(row.value), ceilToInt(row.value)}),
                    ElementsAre(row.truncated, row.rounded, row.floored, row.ceiled))
            << row.value;
    }
}

TEST(Angles, WrapIntoOneTurnAndSurviveARotation) {
    // Adding 360 to so small a negative gives exactly 360 in `float`, which is outside the turn
    // and must come out as 0.
    EXPECT_EQ(math::wrapDegrees(-1e-9F), 0.0F);
    EXPECT_EQ(math::wrapDegrees(-450.0F), 270.0F);
    // The short way across zero, not -340.
    EXPECT_EQ(math::deltaAngle(350.0F, 10.0F), 20.0F);

    const Vector3 angles(20.0F, 250.0F, 130.0F);
    // `Rotation::euler` must agree with this order of y, x and z. An x of 20 keeps clear of 90,
    // where y and z can no longer be told apart.
    const Rotation stepwise = Rotation::angleAxis(angles.y, {0.0F, 1.0F, 0.0F}) *
                              Rotation::angleAxis(angles.x, {1.0F, 0.0F, 0.0F}) *
                              Rotation::angleAxis(angles.z, {0.0F, 0.0F, 1.0F});
    EXPECT_LT(math::distance(stepwise.eulerAngles(), angles), 1e-3F);
    EXPECT_LT(math::distance(Rotation::euler(angles).eulerAngles(), angles), 1e-3F);
}

TEST(Format, WritesNumbersWithoutALocale) {
    // Halves go away from zero here, so 2.5 gives "3" where `roundToInt` gives 2. 1.005 gives
    // "1.01" although the nearest `double` lies just below it, so rounding has to start from the
    // short decimal form. A "#" writes no needless zero: 9.96 becomes "10" and 0.5 becomes ".5". A
    // negative that rounds to zero loses its sign.
    const std::pair<std::string, std::string_view> cases[] = {
        {toText(-5, "D2"), "-05"},
        {toText(INT64_MIN), "-9223372036854775808"},
        {toText(-1, "X"), "FFFFFFFF"},
        {toText(10, "x2"), "0a"},
        {toText(7, "00"), "07"},
        {toText(1234567, "N0"), "1,234,567"},
        {toText(0.1F), "0.1"},
        {toText(1200.0), "1200"},
        {toText(0.0001), "0.0001"},
        {toText(-0.000015F), "-1.5E-05"},
        {toText(1e15), "1E+15"},
        {toText(2.5, "0"), "3"},
        {toText(-0.25F, "0.#"), "-0.3"},
        {toText(1.005, "0.00"), "1.01"},
        {toText(9.96F, "0.#"), "10"},
        {toText(0.006, "F2"), "0.01"},
        {toText(-0.004, "F2"), "0.00"},
        {toText(0.5, "#.##"), ".5"},
        {toText(NAN, "F1"), "NaN"},
        {formatText("{{{1}}} {0} {2}", true, "text", 'c'), "{text} True c"},
    };
    for (const auto& [written, expected] : cases) {
        EXPECT_EQ(written, expected);
    }
    // "{1}" asks for a second argument where there is one, and "D2" is refused because 1.5 is no
    // integer.
    for (const char* const malformed : {"{1}", "{0", "0}", "{}", "{0:Q}", "{0:D2}"}) {
        EXPECT_THROW((void)formatText(malformed, 1.5), FormatError) << malformed;
    }
}

TEST(Enums, AreListedInAscendingOrderAndNamed) {
    EXPECT_THAT(enumValues<Weather>(),
                ElementsAre(Weather::Unknown, Weather::Rain, Weather::Snow, Weather::Storm));
    // A value without a name is written as its number.
    EXPECT_EQ(formatText("{0} {1}", Weather::Snow, static_cast<Weather>(-7)), "Snow -7");
    EXPECT_EQ(parseEnum<Weather>("Storm"), Weather::Storm);
    // Names match only in their exact case.
    EXPECT_EQ(parseEnum<Weather>("storm"), std::nullopt);
}

TEST(Text, ConvertsBetweenEncodingsAndMendsMalformedInput) {
    EXPECT_EQ(toUtf16("a闪😀"), u"a闪😀");
    EXPECT_EQ(toUtf8(u"a闪😀"), "a闪😀");
    // The cut falls between the two units of the emoji, and the lone half becomes one U+FFFD.
    EXPECT_EQ(toUtf8(std::u16string_view(u"a😀").substr(0, 2)), "a\uFFFD");
    // 0xFF never occurs in UTF-8, and E9 97 is the start of a three-byte character without its
    // end. Each gives a single U+FFFD.
    EXPECT_EQ(toUtf16("\xFF-\xE9\x97"), u"\uFFFD-\uFFFD");
}

TEST(Text, ParsesOnlyWholeNumbersInRange) {
    EXPECT_EQ(parseInteger(" +12 "), 12);
    EXPECT_EQ(parseFloat("-1.5e2"), -150.0F);
    // Both parsers must refuse each text: "1e99" exceeds even `float`, and "nan" does not count as
    // a number.
    for (const char* const text : {"", "1x", "+-1", "1e99", "nan"}) {
        EXPECT_FALSE(parseInteger(text) || parseFloat(text)) << text;
    }
    // One more than the largest `int`.
    EXPECT_FALSE(parseInteger("2147483648"));
}

TEST(Json, KeepsDocumentOrderAndRefusesWhatDoesNotFit) {
    const std::string text = R"({"z":[1,2.5,null],"a":{"闪":true},"big":3000000000})";
    const Json document = Json::parse(text);
    EXPECT_EQ(document.dump(), text);
    EXPECT_EQ(document.find("missing"), nullptr);
    // 3000000000 is whole but exceeds `int`, while the 2.5 tested next is no integer at all.
    EXPECT_THROW((void)document.at("big").asInt(), FormatError);
    EXPECT_THROW((void)document.at("z").asArray()[1].asInt(), FormatError);

    // Well formed, but nested deeper than the parser accepts.
    const std::string tooDeep = std::string(1000, '[') + std::string(1000, ']');
    // The third text goes on after a complete document, and the last one breaks off inside the
    // array, after its 2.
    for (const std::string& malformed : {tooDeep, std::string(), text + "x", text.substr(0, 9)}) {
        EXPECT_THROW((void)Json::parse(malformed), FormatError);
    }
}

TEST(TypeKey, RefusesTypesWhoseNameIsNotUnique) {
    // The name leaves out the enclosing `Json`.
    EXPECT_EQ(TypeKey::of<Json::Member>().name(), "Member");
    EXPECT_NE(TypeKey::of<Json>(), TypeKey::of<Json::Member>());
    EXPECT_THROW((void)TypeKey::of<std::vector<Weather>>(), ArgumentError);
}

} // namespace
} // namespace zel
