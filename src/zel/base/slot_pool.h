#pragma once

#include "zel/base/tracked.h"

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace zel {

/// Memory for objects that are made and freed by the thousand, such as scene objects and their
/// components: slots of one size, cut from chunks in address order. Objects made one after another
/// lie together, so a pass over them reads few cache lines, and a freed slot goes to the next
/// object of its size, the last freed first. A slot keeps its address until it is freed.
///
/// Each slot opens with the generation cell of the object in it, so that a handle's check reads the
/// line that the object begins on. The cell outlives the object and goes on with the next one, so
/// a stale handle stays false after reuse. A slot of a cache line or more starts on a line, so that
/// the object's first line holds its cell, its virtual table and its first fields.
///
/// The list of free slots lies outside them, so under AddressSanitizer a free slot stays poisoned
/// and a use after free is reported as "use-after-poison". The cells are never poisoned.
///
/// Main thread only, like the engine.
class SlotPool {
public:
    /// The granule of slot sizes, in bytes; it is also the alignment of every object.
    static constexpr std::size_t kGranule = 16;
    /// Slots of this size or more are rounded to it and start on a boundary of it, in bytes.
    static constexpr std::size_t kLine = 64;
    /// What a slot holds ahead of its object, the generation cell first, in bytes.
    static constexpr std::size_t kHeaderBytes = kGranule;
    /// Larger objects go to the heap, in bytes.
    static constexpr std::size_t kLargestObject = 2048;
    /// A chunk holds this many bytes of slots, and never fewer than 8 slots.
    static constexpr std::size_t kChunkBytes = 16 * 1024;

    /// For objects of up to `objectBytes`.
    explicit SlotPool(std::size_t objectBytes);
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;
    ~SlotPool();

    /// The stride of the slots, their header included.
    [[nodiscard]] std::size_t slotBytes() const { return m_slotBytes; }
    [[nodiscard]] std::size_t chunkCount() const { return m_chunks.size(); }

    /// Room for an object of up to `bytes`, behind its slot's header.
    [[nodiscard]] void* take(std::size_t bytes);
    /// `object` came from `take`. Never allocates.
    void give(void* object) noexcept;

    /// From the process's pool for that size, or from the heap beyond `kLargestObject`. The pools
    /// keep their chunks for good, so that later engines reuse them.
    [[nodiscard]] static void* allocate(std::size_t bytes);
    static void deallocate(void* memory, std::size_t bytes) noexcept;

    /// The cell of the slot that was handed out last, if `object` lies in it and no object has
    /// claimed the cell yet. `Tracked` asks, so an object in a slot takes the slot's cell.
    [[nodiscard]] static GenerationCell* claimCell(const void* object);

private:
    struct Chunk {
        void operator()(std::byte* chunk) const;
    };

    void addChunk();

    std::size_t m_slotBytes;
    std::size_t m_slotsPerChunk;
    std::vector<std::unique_ptr<std::byte[], Chunk>> m_chunks;
    std::byte* m_fresh = nullptr;    ///< The next slot of the last chunk that was never taken.
    std::byte* m_freshEnd = nullptr; ///< The end of the last chunk.
    std::vector<std::byte*> m_idle;  ///< Freed slots; its capacity covers every slot.
};

/// A base that gives a class and its subclasses their memory from the process's slot pools. The
/// operators are defined in the core, so the host and a loaded module share one allocator.
/// Over-aligned classes take theirs from the heap.
struct SlotAllocated {
    static void* operator new(std::size_t bytes);
    static void* operator new(std::size_t bytes, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t bytes) noexcept;
    static void operator delete(void* memory, std::size_t bytes,
                                std::align_val_t alignment) noexcept;
};

} // namespace zel
