/*
 * Gives each tracked object a generation cell: the one in its slot if claimCell yields it,
 * otherwise one from a store of reusable cells. The kSlotCell bit in m_cellBits records which, so
 * that the destructor returns only store cells.
 */
#include "zel/base/tracked.h"

#include "zel/base/slot_pool.h"

#include <deque>
#include <vector>

namespace zel {
namespace {

// A deque doesn't move its elements when it grows at the end, so pointers to the cells stay valid.
struct CellStore {
    std::deque<GenerationCell> cells;
    std::vector<GenerationCell*> idle;
};

CellStore& cellStore() {
    // Never destroyed: a handle may be tested at any time, also while the process exits.
    static auto* const store = new CellStore;
    return *store;
}

GenerationCell* takeCell() {
    CellStore& store = cellStore();
    if (store.idle.empty()) {
        return &store.cells.emplace_back();
    }
    GenerationCell* const cell = store.idle.back();
    store.idle.pop_back();
    return cell;
}

} // namespace

Tracked::Tracked() {
    if (GenerationCell* const own = SlotPool::claimCell(this)) {
        m_cellBits = reinterpret_cast<std::uintptr_t>(own) | kSlotCell;
    } else {
        m_cellBits = reinterpret_cast<std::uintptr_t>(takeCell());
    }
    renewHandles();
    beginActivation();
}

Tracked::~Tracked() {
    // Handles expire before the cell goes idle, as the next object may take over that cell.
    expireHandles();
    if ((m_cellBits & kSlotCell) == 0) {
        cellStore().idle.push_back(&cell());
    }
}

} // namespace zel
