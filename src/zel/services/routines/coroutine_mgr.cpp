/*
 * Starts routines on the manager or another host and keeps a table of the running ones by tag.
 * `launch` takes a record, names it, starts the routine inside the wrapper `runToEnd`, and tracks
 * it if it is still waiting. The wrapper gives the record back when the routine ends, while `stop`
 * and `endCoroutine` give it back earlier. Records are recycled, so a wrapper must never touch one
 * that has already been released.
 */
#include "zel/services/routines/coroutine_mgr.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/services/scene/persistent_manager.h"

namespace zel {
namespace {

EngineLocal<Ref<CoroutineMgr>> instance;

} // namespace

CoroutineMgr& CoroutineMgr::Instance() {
    return persistentManager(*instance, "CoroutineMgr");
}

void CoroutineMgr::Dispose() {
    if (const Ref<CoroutineMgr> manager = *instance) {
        manager->stopAll();
        // Routines on the manager that are no longer tracked, such as those passed to
        // `endCoroutine`, are not reached by `stopAll`.
        manager->stopAllRoutines();
        manager->sceneObject().destroy();
        *instance = nullptr;
    }
}

const std::string& CoroutineMgr::startCoroutine(Routine routine, Tag tag) {
    return launch(*this, std::move(routine), tag, {}, "cor_");
}

const std::string& CoroutineMgr::startCoroutine(Ref<Component> host, Routine routine, Tag tag) {
    return startCoroutine(host, host->name(), std::move(routine), tag);
}

const std::string& CoroutineMgr::startCoroutine(Ref<Component> host, std::string_view name,
                                                Routine routine, Tag tag) {
    return launch(*host, std::move(routine), tag, name, "_cor_");
}

const std::string& CoroutineMgr::launch(Component& host, Routine routine, Tag tag,
                                        std::string_view name, std::string_view infix) {
    // The counter advances for given tags too, so made tags may skip numbers, and at the largest
    // value it wraps round.
    m_tagCounter = wrappingAdd(m_tagCounter, 1);
    CoroutineData& record = takeRecord();
    if (tag) {
        record.tag = *tag;
    } else {
        FormatArg(m_tagCounter).appendTo(record.tag.assign(name).append(infix), {});
    }

    record.handle = host.startRoutine(runToEnd(this, record, std::move(routine)));
    // Only now, because the first step may have started routines of its own.
    m_lastTag = record.tag;
    // An empty handle means that the routine was over before its first wait. Its state was not
    // `Running` yet, so the wrapper left the record alone and it is released here.
    if (record.handle) {
        track(record);
    } else {
        release(record);
    }
    return m_lastTag;
}

Routine CoroutineMgr::runToEnd(Ref<CoroutineMgr> manager, Ref<CoroutineData> record,
                               Routine routine) {
    const auto leaveTable = [&] {
        // `release` renews the record's handles, so after a stop or `endCoroutine` this `Ref` is
        // empty, even if the record already serves another routine.
        if (manager && record && record->state == CoroutineState::Running) {
            manager->release(*record);
        }
    };
    try {
        co_await std::move(routine);
    } catch (...) {
        leaveTable();
        throw;
    }
    leaveTable();
}

void CoroutineMgr::stopCoroutine(std::string_view tag) {
    if (CoroutineData* const record = tag.empty() ? nullptr : m_table.valueOr(tag)) {
        stop(*record);
    }
}

void CoroutineMgr::endCoroutine(std::string_view tag) {
    if (CoroutineData* const record = tag.empty() ? nullptr : m_table.valueOr(tag)) {
        release(*record);
    }
}

void CoroutineMgr::stopAll() {
    for (const auto [tag, record] : m_table) {
        stop(*record);
    }
    EngineLog::info("CoroutineMgr StopAll");
}

CoroutineMgr::CoroutineData& CoroutineMgr::takeRecord() {
    if (m_spareRecords.empty()) {
        // A deque keeps its elements in place as it grows at the end, so the pointers in the table
        // and the spare list stay valid.
        return m_records.emplace_back();
    }
    CoroutineData& record = *m_spareRecords.back();
    m_spareRecords.pop_back();
    record.state = CoroutineState::None;
    return record;
}

void CoroutineMgr::track(CoroutineData& record) {
    if (!m_table.insert(record.tag, &record)) {
        // The earlier record must leave first: its key is a view of its own tag, whose buffer is
        // rewritten on reuse, and `release` erases by tag, which would otherwise remove the new
        // entry.
        release(*m_table.at(record.tag));
        m_table.insert(record.tag, &record);
        EngineLog::error(formatText("The routine tag \"{0}\" was still in use.", record.tag));
    }
    record.state = CoroutineState::Running;
}

void CoroutineMgr::stop(CoroutineData& record) {
    // The handle is copied because the released record may be taken for a new routine before this
    // one is stopped.
    const RoutineHandle handle = record.handle;
    release(record);
    // Last, since the destructors in its frames may come back here.
    handle.stop();
}

void CoroutineMgr::release(CoroutineData& record) {
    // Only a running record is in the table. It is erased while its tag is intact, since the key
    // points into that tag.
    if (std::exchange(record.state, CoroutineState::Stop) == CoroutineState::Running) {
        m_table.erase(record.tag);
    }
    record.renewHandles();
    m_spareRecords.push_back(&record);
}

} // namespace zel
