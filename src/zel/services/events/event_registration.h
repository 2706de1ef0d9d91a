#pragma once

#include "zel/base/delegate.h"
#include "zel/base/type_key.h"

namespace zel::detail {

/// An event's payload, for listeners of another type than the one it was dispatched as.
class ErasedPayload {
public:
    template <class T>
    explicit ErasedPayload(const T& payload)
        : m_object(&payload),
          m_type(TypeKey::of<T>()),
          // NOLINTNEXTLINE(misc-throw-by-value-catch-by-reference): see `as`.
          m_throwAddress([](const void* object) { throw static_cast<const T*>(object); }) {}

    /// Also lets the payload be read as the class that it really is.
    template <class T>
    [[nodiscard]] static ErasedPayload withRuntimeType(const T& payload) {
        ErasedPayload erased(payload);
        if constexpr (std::is_polymorphic_v<T>) {
            erased.m_object = dynamic_cast<const void*>(&payload);
            erased.m_type = TypeKey(typeid(payload));
            erased.m_declaredObject = &payload;
        }
        return erased;
    }

    /// Throws `InvalidCastError` unless `T` is the payload's type or a base of it.
    template <class T>
    [[nodiscard]] const T& as() const {
        if (m_type == TypeKey::of<T>()) {
            return *static_cast<const T*>(m_object);
        }
        // A handler is the language's only conversion to a base when no one place knows both types.
        try {
            m_throwAddress(m_declaredObject);
        } catch (const T* base) {
            return *base;
        } catch (...) {
            refuse(TypeKey::of<T>());
        }
        __builtin_unreachable();
    }

private:
    [[noreturn]] void refuse(TypeKey listenerType) const;

    const void* m_object;
    const void* m_declaredObject = m_object;
    TypeKey m_type;
    void (*m_throwAddress)(const void*);
};

/// One listener in a list of the event bus.
class EventRegistration {
public:
    explicit EventRegistration(TypeKey parameterType) : m_parameterType(parameterType) {}
    EventRegistration(const EventRegistration&) = delete;
    EventRegistration& operator=(const EventRegistration&) = delete;
    virtual ~EventRegistration();

    [[nodiscard]] TypeKey parameterType() const { return m_parameterType; }
    [[nodiscard]] virtual bool equals(const EventRegistration& other) const = 0;
    virtual void call(const ErasedPayload& payload) const = 0;

private:
    TypeKey m_parameterType;
};

template <class T>
class RegistrationOf final : public EventRegistration {
public:
    explicit RegistrationOf(Action<const T&> listener)
        : EventRegistration(TypeKey::of<T>()), m_listener(std::move(listener)) {}

    [[nodiscard]] const Action<const T&>& listener() const { return m_listener; }

    [[nodiscard]] bool equals(const EventRegistration& other) const override {
        return other.parameterType() == parameterType() &&
               static_cast<const RegistrationOf&>(other).m_listener == m_listener;
    }

    void call(const ErasedPayload& payload) const override { m_listener(payload.as<T>()); }

private:
    Action<const T&> m_listener;
};

} // namespace zel::detail
