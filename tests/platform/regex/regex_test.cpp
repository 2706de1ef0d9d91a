/*
 * Checks that searches move by whole characters, and that bad patterns, unknown groups and runaway
 * searches throw.
 */
#include "zel/platform/regex/regex.h"

#include "zel/base/errors.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace testing;

TEST(Regex, WalksUnicodeTextPastEmptyMatchesAndMalformedBytes) {
    EXPECT_THAT(Regex(R"(\w+)").findAll("é塔\xff-x"), ElementsAre("é塔", "x"));
    // After the empty match before 塔 the search must skip all three of its bytes.
    EXPECT_THAT(Regex("a*").findAll("塔aa"), ElementsAre("", "aa", ""));
    EXPECT_THAT(Regex("(?<sign>-)?É", Regex::Case::Ignored).findAll("é -é", "sign"),
                ElementsAre("", "-"));
    EXPECT_EQ(Regex("x").find({}), std::nullopt);
}

TEST(Regex, ReportsBadPatternsGroupsAndEndlessSearches) {
    EXPECT_THROW(Regex("(a"), ArgumentError);
    EXPECT_THROW((void)Regex("a").find("a", "none"), ArgumentError);
    // The run of 60 letters splits in exponentially many ways, so the limit in the pattern is
    // reached.
    EXPECT_THROW((void)Regex("(*LIMIT_MATCH=1000)^(a|aa)+$").isMatch(std::string(60, 'a') + "b"),
                 Error);
}

} // namespace
} // namespace zel
