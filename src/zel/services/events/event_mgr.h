#pragma once

#include "zel/base/ordered_map.h"
#include "zel/base/ordered_set.h"
#include "zel/services/events/event_registration.h"

#include <memory>
#include <optional>
#include <vector>

namespace zel {

/// The event bus. An event is any object, and it goes at once to the listeners of its exact type,
/// in the order in which they were added:
///
///     EventMgr::Instance().addEventListener<WaveStart>({this, &Hud::onWaveStart});
///     EventMgr::Instance().dispatchEvent(WaveStart{.wave = 3});
///
/// A dispatch walks the live list and allocates nothing. A listener that changes that list ends
/// the dispatch with `InvalidOperationError`; the lists of other types may change freely.
///
/// Shields are switches by type. A dispatch ignores them: callers ask before they act.
class EventMgr {
public:
    using ShieldTable = OrderedMap<TypeKey, std::vector<TypeKey>>;

    [[nodiscard]] static EventMgr& Instance();

    /// A type that lists itself here passes `isInEventShield` although its shield is on.
    [[nodiscard]] static ShieldTable& m_shieldFilterDic();

    /// Only a type that lists itself here is stopped by `isInClickShield`.
    [[nodiscard]] static ShieldTable& m_shieldEventDic();

    /// A listener that is there already is reported as an error, and added again all the same.
    template <class T>
    void addEventListener(Action<const T&> listener) {
        addEventListener<T>(TypeKey::of<T>(), std::move(listener));
    }

    /// `T` is the payload's type or a base of it.
    template <class T>
    void addEventListener(TypeKey type, Action<const T&> listener) {
        add(type, std::make_unique<detail::RegistrationOf<T>>(std::move(listener)));
    }

    /// Removes the first registration of an equal listener.
    template <class T>
    void removeEventListener(Action<const T&> listener) {
        removeEventListener<T>(TypeKey::of<T>(), std::move(listener));
    }

    template <class T>
    void removeEventListener(TypeKey type, Action<const T&> listener) {
        remove(type, detail::RegistrationOf<T>(std::move(listener)));
    }

    template <class T>
    void removeAllListener() {
        removeAllListener(TypeKey::of<T>());
    }

    void removeAllListener(TypeKey type);

    /// Goes to the listeners of the payload's run-time type, each of which must take a `T`;
    /// one that does not ends the dispatch with `InvalidCastError`.
    template <class T>
    void dispatchEvent(const T& payload) {
        const TypeKey declaredType = TypeKey::of<T>();
        walk(runtimeTypeOf(payload), [&](const detail::EventRegistration& registration) {
            if (registration.parameterType() == declaredType) [[likely]] {
                static_cast<const detail::RegistrationOf<T>&>(registration).listener()(payload);
            } else {
                registration.call(detail::ErasedPayload(payload));
            }
        });
    }

    template <class T>
    void dispatchEvent(TypeKey type, const T& payload) {
        const auto erased = detail::ErasedPayload::withRuntimeType(payload);
        walk(type, [&](const detail::EventRegistration& listener) { listener.call(erased); });
    }

    /// Dispatches, and tells whether the type still has listeners afterwards.
    template <class T>
    bool dispatchEventAndGetState(const T& payload) {
        const TypeKey type = runtimeTypeOf(payload);
        dispatchEvent(payload);
        const ListenerList* const list = listOf(type);
        return list != nullptr && !list->registrations.empty();
    }

    /// For `time` seconds of engine time, or for good if that is not positive. Only a new timed
    /// call cancels the end that an earlier one has set.
    template <class T>
    void enableEventShield(float time) {
        enableShield(TypeKey::of<T>(), time);
    }

    template <class T>
    void disableEventShield() {
        disableShield(TypeKey::of<T>());
    }

    /// Turns every shield off.
    template <class = void>
    void clearEventShield() {
        m_eventDicActive.clear();
    }

    template <class T>
    [[nodiscard]] bool isEventShieldRunning() const {
        return m_eventDicActive.contains(TypeKey::of<T>());
    }

    template <class T>
    [[nodiscard]] bool isInEventShield() const {
        return checkEventShield(TypeKey::of<T>());
    }

    template <class T>
    bool isInClickShield(bool& isShield, std::optional<TypeKey>& shieldEvent) const {
        isShield = checkClickShield(TypeKey::of<T>());
        shieldEvent = isShield ? std::optional(TypeKey::of<T>()) : std::nullopt;
        return isShield;
    }

    /// Forgets all listeners, shields and shield tables. A dispatch in progress runs to its end.
    void ResetMgr();

private:
    struct ListenerList {
        std::vector<std::unique_ptr<detail::EventRegistration>> registrations;
        std::uint64_t version = 0;
    };

    /// Counts a dispatch while it runs. The outermost one frees what a reset has left behind.
    class Dispatching {
    public:
        explicit Dispatching(EventMgr& bus) : m_bus(&bus) { ++m_bus->m_dispatchDepth; }
        Dispatching(const Dispatching&) = delete;
        Dispatching& operator=(const Dispatching&) = delete;

        ~Dispatching() {
            --m_bus->m_dispatchDepth;
            if (!m_bus->m_droppedLists.empty()) [[unlikely]] {
                m_bus->freeDroppedListsUnlessDispatching();
            }
        }

    private:
        EventMgr* m_bus;
    };

    template <class T>
    [[nodiscard]] static TypeKey runtimeTypeOf(const T& payload) {
        return typeid(payload) == typeid(T) ? TypeKey::of<T>() : TypeKey(typeid(payload));
    }

    [[nodiscard]] ListenerList* listOf(TypeKey type) const {
        return type.index() < m_eventDic.size() ? m_eventDic[type.index()].get() : nullptr;
    }

    template <class Call>
    void walk(TypeKey type, const Call& call) {
        const ListenerList* const list = listOf(type);
        if (list == nullptr) {
            return;
        }
        const Dispatching dispatching(*this);
        const std::uint64_t version = list->version;
        for (const auto& registration : list->registrations) {
            call(*registration);
            if (list->version != version) [[unlikely]] {
                throwListModified(type);
            }
        }
    }

    [[noreturn]] static void throwListModified(TypeKey type);

    void add(TypeKey type, std::unique_ptr<detail::EventRegistration> registration);
    void remove(TypeKey type, const detail::EventRegistration& registration);
    void freeDroppedListsUnlessDispatching();

    void enableShield(TypeKey type, float time);
    void disableShield(TypeKey type);
    [[nodiscard]] bool isShieldUp(TypeKey type) const;
    [[nodiscard]] bool checkEventShield(TypeKey type) const;
    [[nodiscard]] bool checkClickShield(TypeKey type) const;
    void logShielded(std::string_view pattern, TypeKey type) const;

    /// By the index of the payload's type; null for a type that never had a listener.
    std::vector<std::unique_ptr<ListenerList>> m_eventDic;

    /// Lists that a reset dropped while a dispatch may have been walking them.
    std::vector<std::unique_ptr<ListenerList>> m_droppedLists;
    int m_dispatchDepth = 0;

    OrderedSet<TypeKey> m_eventDicActive;
    ShieldTable m_filterTable;
    ShieldTable m_clickTable;
};

} // namespace zel
