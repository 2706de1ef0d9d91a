#pragma once

#include "zel/base/ref.h"
#include "zel/platform/framework/reference_pool.h"

#include <algorithm>
#include <vector>

/// Small steps that the pooled records share.

namespace zel {

/// Returns an owned record to the pool, if there is one, and forgets it.
template <class Record>
void releaseOwned(Ref<Record>& record) {
    if (record) {
        ReferencePool::release(*record);
    }
    record = nullptr;
}

template <class Record>
void dropStaleHandles(std::vector<Ref<Record>>& handles) {
    std::erase_if(handles, [](const Ref<Record>& handle) { return !handle; });
}

/// Appends a handle that is not in the list yet. Stale ones make room, so the list stays small.
template <class Record>
void addLiveHandle(std::vector<Ref<Record>>& handles, const Ref<Record>& handle) {
    dropStaleHandles(handles);
    if (handle && std::ranges::find(handles, handle) == handles.end()) {
        handles.push_back(handle);
    }
}

} // namespace zel
