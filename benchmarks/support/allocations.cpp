/*
 * Replaces the global `operator new` and `operator delete`, so that each successful allocation
 * adds one to a counter of its thread; frees leave it alone.
 */
#include "support/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

void* counted(void* memory) {
    if (memory == nullptr) {
        throw std::bad_alloc();
    }
    ++allocations;
    return memory;
}

} // namespace

std::uint64_t zel::bench::allocationCount() {
    return allocations;
}

// The standard library's array, sized and non-throwing forms all end in these.

void* operator new(std::size_t size) {
    // `malloc(0)` may return null, which `counted` would report as out of memory.
    return counted(std::malloc(std::max<std::size_t>(size, 1)));
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto unit = static_cast<std::size_t>(alignment);
    // The size must be a multiple of the alignment: with 64, 100 bytes become 128.
    return counted(std::aligned_alloc(unit, (size / unit + 1) * unit));
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
