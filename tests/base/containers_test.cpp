/*
 * Checks the ordered containers: a map against a plain list as its model, a set that changes while
 * it is walked, and lookups by view.
 */
#include "zel/base/ordered_map.h"
#include "zel/base/ordered_set.h"

#include <gmock/gmock.h>

#include <random>

namespace zel {
namespace {

TEST(OrderedMap, AgreesWithAPlainListUnderRandomChanges) {
    using Entries = std::vector<std::pair<int, int>>;
    // The fixed seed repeats the same changes in each run.
    std::mt19937 dice(7);
    for (const unsigned keyCount : {5U, 20U, 300U}) {
        OrderedMap<int, int> map;
        Entries expected;
        for (int turn = 0; turn < 3000; ++turn) {
            // Multiples of 1024 agree in their ten low bits, which is hard on a table that picks
            // its place by those bits.
            const int key = static_cast<int>(dice() % keyCount) * 1024;
            const auto place = std::ranges::find(expected, key, &Entries::value_type::first);
            const bool isPresent = place != expected.end();
            ASSERT_EQ(map.valueOr(key, -1), isPresent ? place->second : -1);
            if (dice() % 2 == 0) {
                // A present key keeps its place in the order and only gets a new value.
                map[key] = turn;
                (isPresent ? *place : expected.emplace_back(key, 0)).second = turn;
            } else if (map.erase(key)) {
                expected.erase(place);
            }
            ASSERT_EQ(map.size(), expected.size());
        }
        Entries walked;
        for (const auto& entry : map) {
            walked.push_back(entry);
        }
        EXPECT_EQ(walked, expected);
    }
}

TEST(OrderedSet, AWalkSkipsWhatIsErasedAndReachesWhatIsInserted) {
    OrderedSet<int> set = {1, 2, 3, 4};
    std::vector<int> walked;
    // Key 1 erases itself and 2 and adds 11, 3 erases itself and 4 and adds 13, and so on. 21 and
    // 23 add nothing, which ends the walk.
    for (const int key : set) {
        walked.push_back(key);
        set.erase(key);
        set.erase(key + 1);
        if (key < 20) {
            set.insert(key + 10);
        }
    }
    EXPECT_THAT(walked, testing::ElementsAre(1, 3, 11, 13, 21, 23));
    EXPECT_TRUE(set.empty());
}

TEST(OrderedMap, LooksUpTextsByViewAndRefusesAbsentKeys) {
    OrderedMap<std::string, int> map = {{"a", 1}};
    EXPECT_FALSE(map.insert("a", 2));
    // The view "a" is followed by "b" and not by a terminator, so the lookup has to go by length.
    // The 1 also shows that the refused insert changed nothing.
    EXPECT_EQ(map.at(std::string_view("ab").substr(0, 1)), 1);
    EXPECT_THROW((void)map.at("b"), KeyNotFoundError);
}

} // namespace
} // namespace zel
