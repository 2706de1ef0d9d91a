/*
 * Checks where `SlotPool` puts objects and in which order it hands slots out again. A slot is a
 * header, which is the generation cell's place, followed by the object, and the expected addresses
 * and sizes follow from that. The last test goes through the shared pools instead of one of its
 * own.
 */
#include "zel/base/slot_pool.h"

#include <gmock/gmock.h>

#include <cstdint>

namespace zel {
namespace {

std::uintptr_t addressOf(const void* slot) {
    return reinterpret_cast<std::uintptr_t>(slot);
}

TEST(SlotPool, CutsAChunkInOrderAndReusesTheLastFreedSlotFirst) {
    SlotPool pool(40);
    // The cell's header and the object, rounded to a cache line.
    ASSERT_EQ(pool.slotBytes(), 64U);
    void* const first = pool.take(40);
    void* const second = pool.take(40);
    void* const third = pool.take(40);
    // The slot starts on a cache line, so the object lies one header past it.
    EXPECT_EQ(addressOf(first) % SlotPool::kLine, SlotPool::kHeaderBytes);
    EXPECT_EQ(addressOf(second), addressOf(first) + 64);
    EXPECT_EQ(addressOf(third), addressOf(second) + 64);

    // `first` is freed last and therefore comes back before `second`.
    pool.give(second);
    pool.give(first);
    EXPECT_EQ(pool.take(40), first);
    EXPECT_EQ(pool.take(40), second);
    // With the freed slots used up, cutting resumes right behind `third`.
    EXPECT_EQ(addressOf(pool.take(40)), addressOf(third) + 64);

    const std::size_t slotsPerChunk = SlotPool::kChunkBytes / 64;
    // Four slots are out by now. The loop takes the rest of the chunk, and the next take opens
    // another.
    for (std::size_t taken = 4; taken < slotsPerChunk; ++taken) {
        std::ignore = pool.take(40);
    }
    EXPECT_EQ(pool.chunkCount(), 1U);
    std::ignore = pool.take(40);
    EXPECT_EQ(pool.chunkCount(), 2U);
}

TEST(SlotPool, RoundsSlotsToTheGranuleAndLargeOnesToALine) {
    // The header adds 16 bytes: 16 becomes 32 and fits exactly, 17 becomes 33 and is rounded to
    // 48, and 33 becomes 49 and is rounded to 64.
    for (const auto [bytes, slotBytes] : {std::pair<std::size_t, std::size_t>{1, 32},
                                          {16, 32},
                                          {17, 48},
                                          {33, 64},
                                          {100, 128},
                                          {SlotPool::kLargestObject, 2112}}) {
        EXPECT_EQ(SlotPool(bytes).slotBytes(), slotBytes) << bytes;
    }
}

TEST(SlotPool, HandsTheSlotsCellOnceToAnObjectInsideIt) {
    SlotPool pool(40);
    auto* const object = static_cast<std::byte*>(pool.take(40));
    // Offset 40 is still inside the 64-byte slot but past the object, so there is no cell for it.
    EXPECT_EQ(SlotPool::claimCell(object + 40), nullptr);
    GenerationCell* const cell = SlotPool::claimCell(object + 8);
    EXPECT_EQ(addressOf(cell), addressOf(object) - SlotPool::kHeaderBytes);
    // The claim through offset 8 has already used up the cell, even though this address differs.
    EXPECT_EQ(SlotPool::claimCell(object), nullptr);
    pool.give(object);
}

TEST(SlotPool, SharesOnePoolForEachSizeAndSendsLargeObjectsToTheHeap) {
    void* const slot = SlotPool::allocate(200);
    SlotPool::deallocate(slot, 200);
    // 193 to 208 bytes share a slot size.
    void* const again = SlotPool::allocate(193);
    // With the header the sizes are 216 and 209, both rounded to 224, so the slot just freed is
    // the next one out.
    EXPECT_EQ(again, slot);
    SlotPool::deallocate(again, 193);

    void* const large = SlotPool::allocate(SlotPool::kLargestObject + 1);
    EXPECT_EQ(addressOf(large) % SlotPool::kGranule, 0U);
    SlotPool::deallocate(large, SlotPool::kLargestObject + 1);
}

} // namespace
} // namespace zel
