#include "zel/base/tracked.h"

#include <deque>
#include <vector>

namespace zel {
namespace {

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

Tracked::Tracked() : m_cell(takeCell()) {
    renewHandles();
    beginActivation();
}

Tracked::~Tracked() {
    expireHandles();
    cellStore().idle.push_back(m_cell);
}

} // namespace zel
