/*
 * Keeps the listener lists, indexed by event type, and the shields that callers may consult before
 * they act. Adding or removing a listener raises its list's version, by which a running dispatch
 * notices the change. A reset sets whole lists aside instead, and they are freed once no dispatch
 * is running. The shield checks combine the set of active types with two tables that work in
 * opposite ways.
 */
#include "zel/services/events/event_mgr.h"

#include "zel/platform/engine/engine_local.h"
#include "zel/services/events/frame_events.h"
#include "zel/services/log/log_util.h"
#include "zel/services/routines/scheduler_mgr.h"

#include <algorithm>

namespace zel {
namespace {

constexpr std::string_view kExcludedMessage =
    "-  事件互斥屏蔽 被屏蔽事件:{0}  正在生效的事件:{1}  -";
constexpr std::string_view kShieldedMessage =
    "-  检查事件屏蔽： 被屏蔽事件:{0}  正在生效的事件:{1}  -";

EngineLocal<EventMgr> instance;

auto equalTo(const detail::EventRegistration& wanted) {
    return [&wanted](const auto& registration) { return registration->equals(wanted); };
}

// Only the type's own row is searched, and only for the type itself; other types in that row make
// no difference here.
bool listsItself(const EventMgr::ShieldTable& table, TypeKey type) {
    const std::vector<TypeKey>* const types = table.find(type);
    return types != nullptr && std::ranges::find(*types, type) != types->end();
}

/// The name is part of the text rather than an argument, so that the log filter sees it.
std::string withName(std::string_view text, TypeKey type) {
    return std::string(text).append(type.fullName());
}

} // namespace

EventMgr& EventMgr::Instance() {
    return *instance;
}

EventMgr::ShieldTable& EventMgr::m_shieldFilterDic() {
    return instance->m_filterTable;
}

EventMgr::ShieldTable& EventMgr::m_shieldEventDic() {
    return instance->m_clickTable;
}

void EventMgr::add(TypeKey type, std::unique_ptr<detail::EventRegistration> registration) {
    if (listOf(type) == nullptr) {
        // Growing the vector moves the pointers but not the lists they own, so a dispatch under
        // way keeps a valid list when a listener registers for a new type.
        m_eventDic.resize(std::max(m_eventDic.size(), type.index() + 1));
        m_eventDic[type.index()] = std::make_unique<ListenerList>();
    }
    ListenerList& list = *m_eventDic[type.index()];
    // Compared before the push, since afterwards the new registration would find itself.
    const bool isNew = std::ranges::none_of(list.registrations, equalTo(*registration));
    list.registrations.push_back(std::move(registration));
    ++list.version;
    if (!isNew) {
        LogUtil::Assert(false, withName("事件监听器已存在 ", type), /*isContinue=*/true);
    }
}

void EventMgr::remove(TypeKey type, const detail::EventRegistration& registration) {
    ListenerList* const list = listOf(type);
    if (list == nullptr) {
        return;
    }
    const auto found = std::ranges::find_if(list->registrations, equalTo(registration));
    if (found != list->registrations.end()) {
        // Destroyed last: what the listener owns may use the bus as it goes.
        const auto removed = std::move(*found);
        list->registrations.erase(found);
        ++list->version;
    }
}

void EventMgr::removeAllListener(TypeKey type) {
    if (ListenerList* const list = listOf(type)) {
        // The registrations are moved out first and destroyed at the end of the block, when the
        // list is already empty and its version raised.
        const auto removed = std::exchange(list->registrations, {});
        ++list->version;
    }
}

void EventMgr::throwListModified(TypeKey type) {
    throw InvalidOperationError(
        withName("The listener list was modified during the dispatch of ", type));
}

void EventMgr::ResetMgr() {
    // The versions stay as they are, so a dispatch that is walking one of these lists carries on
    // with it.
    std::ranges::move(std::exchange(m_eventDic, {}), std::back_inserter(m_droppedLists));
    m_eventDicActive.clear();
    m_filterTable.clear();
    m_clickTable.clear();
    freeDroppedListsUnlessDispatching();
}

void EventMgr::freeDroppedListsUnlessDispatching() {
    if (m_dispatchDepth == 0) {
        // Emptying the member before the lists die means that a destructor which comes back to the
        // bus finds no half-destroyed lists in it.
        const auto dropped = std::exchange(m_droppedLists, {});
    }
}

void EventMgr::enableShield(TypeKey type, float time) {
    LogUtil::Log(withName("-  启用事件屏蔽  - ", type));
    m_eventDicActive.insert(type);
    // A call without a positive time leaves an earlier timer running: 5 seconds followed by 0
    // still ends when the 5 are up.
    if (time > 0.0F) {
        SchedulerMgr::Instance().scheduleOnce([this, type] { disableShield(type); }, time,
                                              withName("Schedule-Stop-Shield-", type));
    }
}

void EventMgr::disableShield(TypeKey type) {
    LogUtil::Log(withName("-  停用事件屏蔽  - ", type));
    m_eventDicActive.erase(type);
}

// ShieldSystem counts as not shielded here even while it is in the active set.
bool EventMgr::isShieldUp(TypeKey type) const {
    return type != TypeKey::of<FrameEvents::ShieldSystem>() && m_eventDicActive.contains(type);
}

// With an empty filter table every active shield blocks, apart from ShieldSystem's;
// checkClickShield is the reverse, where an empty table blocks nothing.
bool EventMgr::checkEventShield(TypeKey type) const {
    if (!isShieldUp(type) || listsItself(m_filterTable, type)) {
        return false;
    }
    logShielded(m_filterTable.empty() ? kShieldedMessage : kExcludedMessage, type);
    return true;
}

bool EventMgr::checkClickShield(TypeKey type) const {
    if (!isShieldUp(type) || !listsItself(m_clickTable, type)) {
        return false;
    }
    logShielded(kExcludedMessage, type);
    return true;
}

void EventMgr::logShielded(std::string_view pattern, TypeKey type) const {
    if (!LogUtil::isPrint()) {
        return;
    }
    std::string active;
    for (const TypeKey shielded : m_eventDicActive) {
        active.append(active.empty() ? "" : ", ").append(shielded.fullName());
    }
    LogUtil::Log(pattern, type.fullName(), active);
}

} // namespace zel
