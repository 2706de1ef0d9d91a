/*
 * Hands out fixed-size slots from aligned chunks, freed ones first, and sends large or
 * over-aligned objects to the heap. operator new reaches take through the pool for the size, and
 * take notes the slot in claimable; the Tracked constructor then collects the slot's cell with
 * claimCell. That note is one global shared by all pools, so the claim has to come before the next
 * take. give returns the slot to the idle list and leaves its cell in place.
 */
#include "zel/base/slot_pool.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEL_POISONS_SLOTS 1
#endif
#endif

#ifdef ZEL_POISONS_SLOTS
#include <sanitizer/asan_interface.h>
#endif

namespace zel {
namespace {

void poison([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef ZEL_POISONS_SLOTS
    ASAN_POISON_MEMORY_REGION(memory, bytes);
#endif
}

void unpoison([[maybe_unused]] const void* memory, [[maybe_unused]] std::size_t bytes) {
#ifdef ZEL_POISONS_SLOTS
    ASAN_UNPOISON_MEMORY_REGION(memory, bytes);
#endif
}

constexpr std::size_t roundUp(std::size_t bytes, std::size_t step) {
    return (bytes + step - 1) / step * step;
}

constexpr std::size_t objectRoom(std::size_t bytes) {
    return roundUp(std::max<std::size_t>(bytes, 1), SlotPool::kGranule);
}

// For 20 bytes, a room of 32 and the header of 16 make 48, which is under a line and stays 48. For
// 50 bytes, 64 and 16 make 80, which is rounded up to 128.
constexpr std::size_t strideFor(std::size_t objectBytes) {
    const std::size_t bytes = SlotPool::kHeaderBytes + objectRoom(objectBytes);
    return bytes < SlotPool::kLine ? bytes : roundUp(bytes, SlotPool::kLine);
}

constexpr std::align_val_t kChunkAlignment{SlotPool::kLine};

using PoolTable = std::array<SlotPool*, SlotPool::kLargestObject / SlotPool::kGranule>;

/// The pool of that size, made at first use.
SlotPool& poolFor(std::size_t bytes) {
    // Never destroyed, and so never leaked: an object may be freed while the process exits.
    static auto* const pools = new PoolTable{};
    // Sizes 1 to 16 share entry 0, and 2048 has entry 127. A size of 0 counts as 1, so the index
    // can't drop below 0. Whichever size comes first may make the pool, because all sizes of an
    // entry round to the same stride.
    SlotPool*& pool = (*pools)[(objectRoom(bytes) / SlotPool::kGranule) - 1];
    if (pool == nullptr) {
        pool = new SlotPool(bytes);
    }
    return *pool;
}

/// The slot that was handed out last, until its object claims the cell.
struct Claimable {
    const std::byte* object = nullptr;
    const std::byte* end = nullptr;
    GenerationCell* cell = nullptr;
};

Claimable claimable;

GenerationCell* cellOf(std::byte* slot) {
    return std::launder(reinterpret_cast<GenerationCell*>(slot));
}

} // namespace

void SlotPool::Chunk::operator()(std::byte* chunk) const {
    ::operator delete(chunk, kChunkAlignment);
}

// For objects of 2048 bytes the stride is 2112. Only 7 of those fit in kChunkBytes, so the minimum
// of 8 applies and the chunk grows to 16896 bytes.
SlotPool::SlotPool(std::size_t objectBytes)
    : m_slotBytes(strideFor(objectBytes)),
      m_slotsPerChunk(std::max<std::size_t>(kChunkBytes / m_slotBytes, 8)) {}

SlotPool::~SlotPool() {
    for (const auto& chunk : m_chunks) {
        const std::size_t chunkBytes = m_slotsPerChunk * m_slotBytes;
        // A note left pointing into a freed chunk could hand a dead cell to an object built at
        // that address later.
        if (claimable.object >= chunk.get() && claimable.object < chunk.get() + chunkBytes) {
            claimable = {};
        }
        unpoison(chunk.get(), chunkBytes);
    }
}

void* SlotPool::take(std::size_t bytes) {
    std::byte* slot = nullptr;
    if (!m_idle.empty()) {
        slot = m_idle.back();
        m_idle.pop_back();
    } else {
        if (m_fresh == m_freshEnd) {
            addChunk();
        }
        slot = std::exchange(m_fresh, m_fresh + m_slotBytes);
    }
    std::byte* const object = slot + kHeaderBytes;
    // Only the requested bytes are opened, so AddressSanitizer still reports an access to the
    // spare tail of the slot.
    unpoison(object, bytes);
    claimable = {.object = object, .end = object + bytes, .cell = cellOf(slot)};
    return object;
}

void SlotPool::give(void* object) noexcept {
    std::byte* const slot = static_cast<std::byte*>(object) - kHeaderBytes;
    // A slot given back before its object claimed the cell hands the cell to nobody else.
    if (claimable.object == object) {
        claimable = {};
    }
    poison(object, m_slotBytes - kHeaderBytes);
    m_idle.push_back(slot);
}

void SlotPool::addChunk() {
    const std::size_t chunkBytes = m_slotsPerChunk * m_slotBytes;
    std::unique_ptr<std::byte[], Chunk> made(
        static_cast<std::byte*>(::operator new(chunkBytes, kChunkAlignment)));
    // Reserved here, so that giving a slot back never allocates.
    m_idle.reserve((m_chunks.size() + 1) * m_slotsPerChunk);
    std::byte* const chunk = m_chunks.emplace_back(std::move(made)).get();
    for (std::byte* slot = chunk; slot != chunk + chunkBytes; slot += m_slotBytes) {
        // Built once per slot and not in take, so that the cell's state carries over from one
        // object to the next.
        new (slot) GenerationCell{};
        poison(slot + kHeaderBytes, m_slotBytes - kHeaderBytes);
    }
    m_fresh = chunk;
    m_freshEnd = chunk + chunkBytes;
}

void* SlotPool::allocate(std::size_t bytes) {
    return bytes > kLargestObject ? ::operator new(bytes) : poolFor(bytes).take(bytes);
}

void SlotPool::deallocate(void* memory, std::size_t bytes) noexcept {
    if (bytes > kLargestObject) {
        ::operator delete(memory, bytes);
    } else {
        poolFor(bytes).give(memory);
    }
}

void* SlotAllocated::operator new(std::size_t bytes) {
    return SlotPool::allocate(bytes);
}

void* SlotAllocated::operator new(std::size_t bytes, std::align_val_t alignment) {
    return ::operator new(bytes, alignment);
}

// The size selects the pool, so it must equal the size that was allocated. Deleting through a base
// class therefore needs a virtual destructor.
void SlotAllocated::operator delete(void* memory, std::size_t bytes) noexcept {
    SlotPool::deallocate(memory, bytes);
}

void SlotAllocated::operator delete(void* memory, std::size_t bytes,
                                    std::align_val_t alignment) noexcept {
    ::operator delete(memory, bytes, alignment);
}

GenerationCell* SlotPool::claimCell(const void* object) {
    const auto* const address = static_cast<const std::byte*>(object);
    // Tracked may be a base at some offset within the object, so an address anywhere in the range
    // counts. The cell is handed over once: a second Tracked in the same object gets null.
    if (claimable.cell == nullptr || address < claimable.object || address >= claimable.end) {
        return nullptr;
    }
    return std::exchange(claimable.cell, nullptr);
}

} // namespace zel
