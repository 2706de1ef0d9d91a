#pragma once

#include "zel/base/errors.h"
#include "zel/base/tracked.h"

#include <cstddef>
#include <type_traits>

/// Checked handles. Neither kind owns its object, and both work on a forward-declared type.
/// Handles compare by identity, stale or not: ask `if (handle)` to learn whether one is usable.

namespace zel {

template <class T>
class Life;

/// A handle that is false once its object has been destroyed or released, even after the memory
/// is in use again. `->` and `*` on a false one throw `NullReferenceError`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    /// `U` is a `Tracked` class, or an interface of one.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : m_object(object) {
        if (object != nullptr) {
            m_watch = Watch(cellOf(*object));
        }
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : m_object(other.get()), m_watch(other.watch()) {}

    explicit operator bool() const { return m_watch.isAlive(); }

    /// The object, or null when the handle is false.
    [[nodiscard]] T* get() const { return m_watch.isAlive() ? m_object : nullptr; }

    T* operator->() const { return &**this; }

    T& operator*() const {
        if (!m_watch.isAlive()) [[unlikely]] {
            throwNullReference();
        }
        return *m_object;
    }

    /// The same object as a `U`; null when it is none, or gone.
    template <class U>
    [[nodiscard]] Ref<U> as() const {
        U* const object = dynamic_cast<U*>(get());
        return object != nullptr ? Ref<U>(object, m_watch) : Ref<U>();
    }

    [[nodiscard]] const Watch& watch() const { return m_watch; }
    [[nodiscard]] std::size_t hash() const { return reinterpret_cast<std::size_t>(m_watch.cell()); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.m_watch == b.m_watch; }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return m_watch == other.watch();
    }

    /// A stale handle is not null, so this test would mislead. Write `!handle`.
    bool operator==(std::nullptr_t) const = delete;

private:
    template <class>
    friend class Ref;

    Ref(T* object, Watch watch) : m_object(object), m_watch(watch) {}

    template <class U>
    static const GenerationCell& cellOf(const U& object) {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return static_cast<const Tracked&>(object).generationCell();
        } else {
            return dynamic_cast<const Tracked&>(object).generationCell();
        }
    }

    T* m_object = nullptr;
    Watch m_watch;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A handle to one activation of a pooled scene object: false once that activation has ended,
/// although the object itself lives on. Owners, targets and whatever is held across a wait use it.
template <class T>
class Life {
public:
    Life() = default;
    Life(std::nullptr_t) {}

    /// The object's present activation; false when it has none.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Life(const Ref<U>& object)
        : m_ref(object), m_activation(object ? object.watch().cell()->activation & ~1U : 0) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Life(U* object) : Life(Ref<T>(object)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Life(U& object) : Life(Ref<T>(object)) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Life(const Life<U>& other) : m_ref(other.m_ref), m_activation(other.m_activation) {}

    explicit operator bool() const {
        return m_ref && m_ref.watch().cell()->activation == m_activation;
    }

    /// The object, or null when the handle is false.
    [[nodiscard]] T* get() const { return *this ? m_ref.get() : nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const { return deref(get()); }

    /// The same activation as a `U`; null when the object is none, or destroyed.
    template <class U>
    [[nodiscard]] Life<U> as() const {
        Life<U> life;
        life.m_ref = m_ref.template as<U>();
        life.m_activation = life.m_ref ? m_activation : 0;
        return life;
    }

    /// The object, whichever activation it is in by now.
    [[nodiscard]] const Ref<T>& ref() const { return m_ref; }
    [[nodiscard]] std::size_t hash() const { return m_ref.hash(); }

    friend bool operator==(const Life&, const Life&) = default;

    template <class U>
    bool operator==(const Life<U>& other) const {
        return m_ref == other.m_ref && m_activation == other.m_activation;
    }

    bool operator==(std::nullptr_t) const = delete;

private:
    template <class>
    friend class Life;

    Ref<T> m_ref;
    std::uint32_t m_activation = 0;
};

template <class T>
Life(T*) -> Life<T>;

} // namespace zel
