#pragma once

#include "zel/base/errors.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/random.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace zel {

/// List algorithms that work in place and allocate nothing.
///
/// A comparison gives a negative number, zero or a positive number for less, equal or greater.
/// Index ranges include both ends, and an index outside the list throws `OutOfRangeError`. Where
/// equal items end up is part of the contract, since battles replay from it.
class ListExtensions {
public:
    /// Ascending, and not stable. Does nothing with a null comparison.
    template <class Item, class Comparison>
    static void QuickSort(std::vector<Item>& list, int startIndex, int endIndex,
                          const Comparison& comparison) {
        if (!isGiven(comparison)) {
            return;
        }
        // Only the shorter side recurses, so ordered input cannot exhaust the stack.
        while (startIndex < endIndex) {
            const int pivot = partition(list, startIndex, endIndex, comparison);
            if (pivot - startIndex < endIndex - pivot) {
                QuickSort(list, startIndex, pivot - 1, comparison);
                startIndex = pivot + 1;
            } else {
                QuickSort(list, pivot + 1, endIndex, comparison);
                endIndex = pivot - 1;
            }
        }
    }

    /// Moves `k` items, drawn at random, to the front. `k` must not exceed a non-zero count.
    template <class Item>
    static void RandomSelectK(std::vector<Item>& list, int k) {
        const int count = countOf(list);
        for (int slot = 0; slot < k && count > 0; ++slot) {
            const int drawn = Random::range(slot, count);
            swapSlots(list, slot, drawn);
        }
    }

    /// Moves the `k` smallest items to the front, ascending. With `k` = 1 the earliest of equal
    /// items wins. Does nothing with a null comparison.
    template <class Item, class Comparison>
    static void SelectTopK(std::vector<Item>& list, int k, const Comparison& comparison) {
        if (k < 1 || !isGiven(comparison)) {
            return;
        }
        if (countOf(list) <= k) {
            std::sort(list.begin(), list.end(),
                      [&](const Item& a, const Item& b) { return comparison(a, b) < 0; });
            return;
        }
        ToMaxHeap(list, 0, k - 1, comparison);
        for (int slot = k; slot < countOf(list); ++slot) {
            if (comparison(list[slot], list[0]) < 0) {
                swapSlots(list, 0, slot);
                siftDown(list, k, comparison);
            }
        }
        QuickSort(list, 0, k - 1, comparison);
    }

    /// Arranges the range as a binary heap with its greatest item at `startIndex`.
    template <class Item, class Comparison>
    static void ToMaxHeap(std::vector<Item>& list, int startIndex, int endIndex,
                          const Comparison& comparison) {
        for (int inserted = startIndex; inserted <= endIndex; ++inserted) {
            for (int slot = inserted; slot > startIndex;) {
                const int parent = startIndex + (slot - startIndex - 1) / 2;
                if (comparison(checkedAt(list, slot), checkedAt(list, parent)) > 0) {
                    swapSlots(list, slot, parent);
                }
                slot = parent;
            }
        }
    }

    template <class Item>
    static void Shuffle(std::vector<Item>& list) {
        for (int count = countOf(list); count > 1; --count) {
            const int drawn = Random::range(0, count);
            swapSlots(list, count - 1, drawn);
        }
    }

private:
    /// Only pointers and wrappers such as `Delegate` can be null.
    template <class Comparison>
    static bool isGiven(const Comparison& comparison) {
        if constexpr (std::is_constructible_v<Comparison, std::nullptr_t>) {
            return static_cast<bool>(comparison);
        } else {
            return true;
        }
    }

    template <class Item>
    static void swapSlots(std::vector<Item>& list, int a, int b) {
        using std::swap;
        swap(checkedAt(list, a), checkedAt(list, b));
    }

    /// Splits the range around its first item, and gives the slot in which that value ends.
    template <class Item, class Comparison>
    static int partition(std::vector<Item>& list, int low, int high, const Comparison& comparison) {
        const Item pivot = checkedAt(list, low);
        while (low < high) {
            while (low < high && comparison(checkedAt(list, high), pivot) > 0) {
                --high;
            }
            while (low < high && comparison(list[low], pivot) < 0) {
                ++low;
            }
            if (comparison(list[low], list[high]) == 0 && low < high) {
                ++low;
            } else {
                swapSlots(list, low, high);
            }
        }
        return low;
    }

    /// Restores the heap in the first `size` slots after its top was replaced.
    template <class Item, class Comparison>
    static void siftDown(std::vector<Item>& list, int size, const Comparison& comparison) {
        for (int slot = 0;;) {
            int largest = slot;
            for (const int child : {2 * slot + 1, 2 * slot + 2}) {
                if (child < size && comparison(list[child], list[largest]) > 0) {
                    largest = child;
                }
            }
            if (largest == slot) {
                return;
            }
            swapSlots(list, slot, largest);
            slot = largest;
        }
    }
};

} // namespace zel
