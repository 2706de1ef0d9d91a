/*
 * Compares the list helpers with the standard algorithms on random input, then pins what such a
 * comparison cannot show: where equal items end up and how many random numbers are drawn. The
 * remaining tests cover the containers: an indexed set that refills freed slots from its end,
 * dictionary helpers, and a table of mixed values that treats a missing key, a stored null and a
 * value of the wrong type as three different cases.
 */
#include "zel/services/collections/extend_dictionary.h"
#include "zel/services/collections/list_extensions.h"
#include "zel/services/collections/random_accessable_set.h"
#include "zel/services/collections/table.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using namespace testing;
using Ints = std::vector<int>;

// The difference cannot overflow for the small numbers used here; for values far apart it could.
int ascending(int a, int b) {
    return a - b;
}

/// The last digit only tells equal items apart.
int byTens(int a, int b) {
    // 20 and 21 both give 2 and so compare as equal, while 10 against 20 gives -1.
    return a / 10 - b / 10;
}

TEST(ListExtensions, SortAndSelectLikeAFullSort) {
    test::TestEngine engine;
    for (int round = 0; round < 300; ++round) {
        Ints list(Random::range(1, 30));
        std::ranges::generate(list, [] { return Random::range(0, 12); });
        // The upper bound is exclusive, so k runs from 1 to the size of the list and begin() + k
        // stays within it. The few distinct values make duplicates frequent.
        const int k = Random::range(1, countOf(list) + 1);
        Ints sorted = list;
        std::ranges::sort(sorted);

        Ints selected = list;
        ListExtensions::SelectTopK(selected, k, ascending);
        // Only the first k items are promised in order, so the rest is sorted here before the
        // lists are compared.
        std::sort(selected.begin() + k, selected.end());
        ASSERT_EQ(selected, sorted);

        Ints heap = list;
        ListExtensions::ToMaxHeap(heap, k - 1, countOf(list) - 1, ascending);
        // The root of the heap is the item at k - 1, not the start of the list; children are
        // counted from there.
        ASSERT_TRUE(std::is_heap(heap.begin() + k - 1, heap.end()));

        Ints expected = list;
        // Sorts the same part as QuickSort, whose last index is inclusive. Items before k - 1 must
        // keep their places.
        std::sort(expected.begin() + k - 1, expected.end());
        ListExtensions::QuickSort(list, k - 1, countOf(list) - 1, ascending);
        ASSERT_EQ(list, expected);
    }
}

// These helpers are not stable: the pairs 20, 21 and 10, 11 come out reversed. Another way of
// partitioning could sort correctly and still fail here, so a change of algorithm shows up.
TEST(ListExtensions, PlaceEqualItemsInAFixedWay) {
    Ints list{20, 10, 11};
    ListExtensions::SelectTopK(list, 1, byTens);
    EXPECT_THAT(list, ElementsAre(10, 20, 11));
    list = {10, 11, 12};
    ListExtensions::QuickSort(list, 0, 2, byTens);
    EXPECT_THAT(list, ElementsAre(10, 11, 12));
    list = {20, 21, 10, 11};
    ListExtensions::QuickSort(list, 0, 3, byTens);
    EXPECT_THAT(list, ElementsAre(11, 10, 21, 20));
}

TEST(ListExtensions, IgnoreANullComparisonAndCheckTheirIndexes) {
    test::TestEngine engine;
    Ints list{2, 1};
    ListExtensions::QuickSort(list, 0, 1, Delegate<int(int, int)>());
    ListExtensions::SelectTopK(list, 1, Delegate<int(int, int)>());
    // A k of 0 selects nothing, so even a valid comparison leaves the list as it is.
    ListExtensions::SelectTopK(list, 0, ascending);
    EXPECT_THAT(list, ElementsAre(2, 1));
    EXPECT_THROW(ListExtensions::QuickSort(list, 0, 2, ascending), OutOfRangeError);
    EXPECT_THROW(ListExtensions::QuickSort(list, -1, 1, ascending), OutOfRangeError);
    EXPECT_THROW(ListExtensions::RandomSelectK(list, 3), OutOfRangeError);
}

TEST(ListExtensions, DrawOnceForEachSwap) {
    test::TestEngine engine;
    Ints list{1, 2, 3, 4};
    // The result fits a walk from the last slot down: 0.0 of four picks slot 0 for slot 3, 0.4 of
    // three picks slot 1 for slot 2, and 0.9 of two leaves slot 1 alone.
    Random::script({0.0F, 0.4F, 0.9F});
    ListExtensions::Shuffle(list);
    EXPECT_THAT(list, ElementsAre(4, 3, 2, 1));
    // Here the walk goes up: 0.9 of four swaps slots 0 and 3, then 0.4 of the remaining three
    // swaps slots 1 and 2.
    Random::script({0.9F, 0.4F});
    ListExtensions::RandomSelectK(list, 2);
    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4));
    list.clear();
    // An empty list returns at once, without a draw and without the range error that a too large k
    // causes otherwise. The total stays at 3 + 2.
    ListExtensions::RandomSelectK(list, 1);
    EXPECT_EQ(Random::drawCount(), 5U);
}

TEST(ExtendDictionary, StoresKeepsAndOverwrites) {
    OrderedMap<std::string, int> map;
    EXPECT_EQ(ExtendDictionary::checkOrAddKV(map, "a", 1), 1);
    EXPECT_EQ(ExtendDictionary::checkOrAddKV(map, "a", 2), 1);
    EXPECT_EQ(ExtendDictionary::checkAndGiveKV(map, "a", 3), 3);
    ExtendDictionary::checkAndRemoveKV(map, "a");
    EXPECT_TRUE(map.empty());

    // A negative start changes nothing. From 3, the 8 replaces the last item and the 9 is
    // appended; from 6, beyond the end, both are appended without a gap.
    for (const auto& [start, expected] :
         std::vector<std::pair<int, Ints>>{{-1, {1, 2, 3, 4}},
                                           {1, {1, 8, 9, 4}},
                                           {3, {1, 2, 3, 8, 9}},
                                           {6, {1, 2, 3, 4, 8, 9}}}) {
        Ints target{1, 2, 3, 4};
        ExtendDictionary::overWriteList(target, {8, 9}, start);
        EXPECT_EQ(target, expected);
    }
}

TEST(RandomAccessableSet, MovesItsLastMemberIntoAFreedSlot) {
    RandomAccessableSet<std::string> set;
    EXPECT_TRUE(set.Add("a") && set.Add("b") && set.Add("c") && set.Add("d"));
    EXPECT_FALSE(set.Add("b") || set.Remove("x"));
    EXPECT_TRUE(set.Remove(set[0]));
    // The last member, "d", has moved into slot 0, so an index is not valid across a Remove.
    // Taking out "c" then moves nothing, and taking out "d" brings "b" to the front.
    EXPECT_THAT(set.GetAllIndices(), ElementsAre("d", "b", "c"));
    EXPECT_TRUE(set.Remove("c") && set.Remove("d"));
    EXPECT_THAT(set.GetAllIndices(), ElementsAre("b"));
    EXPECT_FALSE(set.Contains("a"));
    EXPECT_THROW((void)set.Item(1), OutOfRangeError);
}

TEST(Table, ReadsStrictlyAndFallsBackOnlyForMissingKeys) {
    Table bag(AnyDictionary{{"seven", 7}, {"none", nullptr}});
    EXPECT_EQ(bag.GetInt("seven"), 7);
    // Numbers are not converted: a stored int cannot be read as a long, a double or a float.
    EXPECT_THROW((void)bag.GetLong("seven"), InvalidCastError);
    EXPECT_THROW((void)bag.GetString("seven"), InvalidCastError);
    EXPECT_THROW((void)bag.GetBool("none"), NullReferenceError);
    EXPECT_EQ(bag.GetString("none"), std::nullopt);
    EXPECT_EQ(bag.GetTable("none"), nullptr);
    EXPECT_EQ(bag.Get<AnyValue>("seven", AnyValue(1)).as<int>(), 7);

    // A missing key gives an empty text, while a stored null gives nullopt.
    EXPECT_EQ(bag.GetString("missing"), "");
    EXPECT_EQ(bag.Get<std::string>("missing", "fallback"), "fallback");
    EXPECT_NE(bag.GetTable("missing"), bag.GetTable("missing"));
    // The fallback objects are new on each call and are not stored, so what is added to them is
    // lost.
    bag.GetList("missing")->emplace_back(1);
    bag.GetDictionary("missing")->set("one", 1);
    EXPECT_FALSE(bag.ContainsKey("missing"));
    EXPECT_NE(bag.GetDictionary("missing"), bag.GetDictionary("missing"));
    EXPECT_TRUE(bag.Item("missing").isNull());

    bag.Item("half", 0.5);
    EXPECT_EQ(bag.GetDouble("half"), 0.5);
    EXPECT_EQ(bag.GetDouble("missing"), 0.0);
    EXPECT_THROW((void)bag.GetDouble("seven"), InvalidCastError);
    EXPECT_THROW((void)bag.GetFloat("half"), InvalidCastError);

    EXPECT_THROW(bag.Get<float>("seven", true), InvalidCastError);
    EXPECT_EQ(bag.Get<int>("seven", true), 7);
    // With the extra true the given 1 comes back, although 7 is stored.
    EXPECT_EQ(bag.Get<int>("seven", 1, true), 1);
}

TEST(Table, SharesItsObjectsAndItsDictionary) {
    const auto list = std::make_shared<AnyList>();
    // Keys that are not texts are turned into texts, so 1 is found as "1" and 2.5F as "2.5".
    const std::vector<std::pair<AnyValue, AnyValue>> pairs{{1, list}, {2.5F, "half"}};
    Table bag(pairs);
    EXPECT_EQ(bag.GetList("1"), list);
    // The dictionary is the table's own, so the entry shows up in the walk below. Adding an
    // existing key replaces its value and keeps its position.
    bag.ToDictionary().set("live", true);
    bag.Add("2.5", "replaced");
    std::string walked;
    for (const auto& [key, value] : bag) {
        walked += key != "1" ? key + "=" + value.ToString() + " " : "";
    }
    EXPECT_EQ(walked, "2.5=replaced live=True ");
}

} // namespace
} // namespace zel
