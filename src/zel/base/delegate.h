#pragma once

#include "zel/base/errors.h"
#include "zel/base/tracked.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace zel {

namespace detail {

/// The part of a delegate that does not depend on its signature.
struct Callable {
    /// Room for a bound method, or for a lambda that captures a handle and a pointer.
    static constexpr std::size_t kInlineBytes = 40;

    [[nodiscard]] static std::uint64_t nextSerial();

    template <class Value>
    void store(const Value& value) {
        static_assert(sizeof(Value) <= kInlineBytes);
        std::memcpy(bytes.data(), static_cast<const void*>(&value), sizeof(Value));
    }

    template <class Value>
    [[nodiscard]] Value load() const {
        std::array<std::byte, sizeof(Value)> copy;
        std::memcpy(copy.data(), bytes.data(), sizeof(Value));
        return __builtin_bit_cast(Value, copy);
    }

    friend bool operator==(const Callable& a, const Callable& b) {
        return a.serial == b.serial && a.target == b.target && a.bytes == b.bytes;
    }

    alignas(void*) std::array<std::byte, kInlineBytes> bytes{};
    std::uint64_t serial = 0; ///< Tells lambdas apart; 0 for functions and methods.
    std::shared_ptr<void> owned;
    Watch target;
};

} // namespace detail

template <class Signature>
class Delegate;

/// A callback with an identity, so that it can be found and removed again.
///
/// - Two delegates are equal when they bind the same method of the same object, name the same
///   function, or are copies of one delegate made from a lambda.
/// - One that binds a `Tracked` object turns false when that object goes. A lambda is not watched:
///   it captures a `Ref` or a `Life`, unless it cannot outlive what it captures.
/// - A call keeps the callable alive, so a callback may replace or destroy its own delegate.
/// - Only a lambda that is large or owns something allocates.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, Delegate> &&
                 std::is_invocable_r_v<Result, Function&, Args...>)
    Delegate(Function function) {
        if constexpr (!std::is_pointer_v<Function>) {
            m_callable.serial = detail::Callable::nextSerial();
        } else if (function == nullptr) {
            return;
        }
        if constexpr (kFitsInline<Function>) {
            m_callable.store(function);
            m_invoke = [](const detail::Callable& callable, Args... args) {
                return static_cast<Result>(callable.load<Function>()(std::forward<Args>(args)...));
            };
        } else {
            m_callable.owned = std::make_shared<Function>(std::move(function));
            m_invoke = [](const detail::Callable& callable, Args... args) {
                const auto alive = std::static_pointer_cast<Function>(callable.owned);
                return static_cast<Result>((*alive)(std::forward<Args>(args)...));
            };
        }
    }

    /// Binds a method: `{this, &Turret::onHit}`. An object that is not `Tracked` must outlive it.
    template <class Object, class Method, class Class>
    Delegate(Object* object, Method Class::* method) : m_invoke(&callMethod<Class, Method>) {
        m_callable.store(Binding<Class, Method>{
            const_cast<std::remove_const_t<Object>*>(&deref(object)), method});
        if constexpr (std::is_base_of_v<Tracked, Object>) {
            m_callable.target = Watch(object->generationCell());
        }
    }

    /// Binds a method of a shared object, and keeps that object alive.
    template <class Object, class Method, class Class>
    Delegate(std::shared_ptr<Object> object, Method Class::* method)
        : Delegate(object.get(), method) {
        m_callable.owned = std::move(object);
        m_invoke = [](const detail::Callable& callable, Args... args) {
            const std::shared_ptr<void> alive = callable.owned;
            return callMethod<Class, Method>(callable, std::forward<Args>(args)...);
        };
    }

    Delegate(const Delegate&) = default;
    Delegate(Delegate&& other) noexcept
        : m_invoke(std::exchange(other.m_invoke, nullptr)),
          m_callable(std::exchange(other.m_callable, {})) {}

    Delegate& operator=(Delegate other) noexcept {
        std::swap(m_invoke, other.m_invoke);
        std::swap(m_callable, other.m_callable);
        return *this;
    }

    ~Delegate() = default;

    explicit operator bool() const { return m_invoke != nullptr && !m_callable.target.isStale(); }

    /// A false delegate does nothing, or throws `NullReferenceError` when it owes a result.
    Result operator()(Args... args) const {
        if (*this) [[likely]] {
            return m_invoke(m_callable, std::forward<Args>(args)...);
        }
        if constexpr (!std::is_void_v<Result>) {
            throwNullReference();
        }
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.m_callable == b.m_callable;
    }

private:
    template <class Class, class Method>
    struct Binding {
        Class* object;
        Method Class::* method;
    };

    template <class Class, class Method>
    static Result callMethod(const detail::Callable& callable, Args... args) {
        const auto [object, method] = callable.load<Binding<Class, Method>>();
        return static_cast<Result>((object->*method)(std::forward<Args>(args)...));
    }

    /// An inline callable runs as a copy on the stack, so it must have no state to change.
    template <class Function>
    static constexpr bool kFitsInline =
        sizeof(Function) <= detail::Callable::kInlineBytes &&
        std::is_trivially_copyable_v<Function> && std::is_invocable_v<const Function&, Args...>;

    Result (*m_invoke)(const detail::Callable&, Args...) = nullptr;
    detail::Callable m_callable;
};

/// A callback without a result.
template <class... Args>
using Action = Delegate<void(Args...)>;

} // namespace zel
