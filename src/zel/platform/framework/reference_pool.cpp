/*
 * Keeps a shelf for each record type, which owns every record made for it and lists those free for
 * use. Acquiring takes the record released last, or makes one when none is free; releasing clears
 * it and lists it again. Each record remembers its shelf, so a release needs no type. The shelves
 * belong to the engine and go in its pool shutdown stage.
 */
#include "zel/platform/framework/reference_pool.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"

#include <vector>

namespace zel {

struct IReference::Shelf {
    std::vector<std::unique_ptr<IReference>> records;
    // Points into `records`. The records are held by pointer, so they stay put when that list
    // grows.
    std::vector<IReference*> unused;
    int usingCount = 0;
};

struct ReferencePool::Shelves {
    IReference::Shelf& of(TypeKey type) {
        // The type's index is its position, so lower gaps are filled with empty shelves: index 3
        // on an empty list makes four. Shelves are held by pointer because records keep the
        // address of theirs while this list grows.
        while (byType.size() <= type.index()) {
            byType.push_back(std::make_unique<IReference::Shelf>());
        }
        return *byType[type.index()];
    }

    std::vector<std::unique_ptr<IReference::Shelf>> byType;
};

ReferencePool::Shelves& ReferencePool::shelves() {
    static constinit EngineLocal<Shelves> shelves(ShutdownStage::Pools);
    return *shelves;
}

IReference& ReferencePool::acquire(TypeKey type, Make make) {
    IReference::Shelf& shelf = shelves().of(type);
    // A new record passes through the unused list too, so that both cases go on alike from here.
    if (shelf.unused.empty()) {
        shelf.records.push_back(make());
        shelf.unused.push_back(shelf.records.back().get());
    }
    IReference& record = *shelf.unused.back();
    shelf.unused.pop_back();
    ++shelf.usingCount;
    record.m_shelf = &shelf;
    record.m_isInUse = true;
    record.renewHandles();
    return record;
}

void ReferencePool::release(IReference& record) {
    // A record that never came from the pool has this flag unset as well, so its null shelf is not
    // reached.
    if (!record.m_isInUse) {
        throw InvalidOperationError(
            formatText("This {0} is not in use and cannot be released.", typeName(typeid(record))));
    }
    // The flag drops before `Clear` runs, so a `Clear` that releases its own record again gets the
    // exception instead of recursing.
    record.m_isInUse = false;
    --record.m_shelf->usingCount;
    try {
        record.Clear();
    } catch (...) {
        // A record that is only half cleared is never handed out again.
        record.expireHandles();
        throw;
    }
    record.expireHandles();
    // Listed only after clearing, so that an acquire made inside `Clear` cannot hand out this same
    // record.
    record.m_shelf->unused.push_back(&record);
}

int ReferencePool::usingCount() {
    int count = 0;
    for (const auto& shelf : shelves().byType) {
        count += shelf->usingCount;
    }
    return count;
}

ReferencePool::Counts ReferencePool::countsOf(TypeKey type) {
    // Asking about a type that was never acquired makes its empty shelf and gives two zeros.
    const IReference::Shelf& shelf = shelves().of(type);
    return {.inUse = shelf.usingCount, .unused = countOf(shelf.unused)};
}

} // namespace zel
