#pragma once

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/base/ordered_map.h"

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zel {

/// A value of any type, or none. It keeps the exact type that it was given and never converts.
///
/// Every kind of text is stored as `std::string`, and a null pointer, a null `Ref` or an empty
/// optional as none.
/// Lists and objects that are to be shared are stored as `std::shared_ptr`.
class AnyValue {
public:
    AnyValue() = default;
    AnyValue(std::nullptr_t) {}

    template <class T>
    AnyValue(T value) {
        if constexpr (std::is_convertible_v<T, const char*>) {
            if (value != nullptr) {
                store(std::string(value));
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            store(std::string(std::move(value)));
        } else if constexpr (requires { value.has_value(); }) {
            *this = value ? AnyValue(*std::move(value)) : AnyValue();
        } else if constexpr (requires { value == nullptr; }) {
            if (value != nullptr) {
                store(std::move(value));
            }
        } else if constexpr (requires { value.watch(); }) {
            if (value != T()) {
                store(std::move(value));
            }
        } else {
            store(std::move(value));
        }
    }

    [[nodiscard]] bool isNull() const { return !m_value.has_value(); }

    /// Null unless the value is exactly a `T`.
    template <class T>
    [[nodiscard]] const T* find() const {
        return std::any_cast<T>(&m_value);
    }

    /// Throws `InvalidCastError` for another type. None reads as a null pointer, handle or
    /// optional, and throws `NullReferenceError` for every other `T`.
    template <class T>
    [[nodiscard]] T as() const {
        if constexpr (std::is_same_v<T, AnyValue>) {
            return *this;
        } else if constexpr (requires(T value) { value.has_value(); }) {
            return isNull() ? T() : T(as<typename T::value_type>());
        } else {
            if (const T* const value = find<T>()) {
                return *value;
            }
            if constexpr (requires(T value) { value.get(); } || std::is_pointer_v<T>) {
                if (isNull()) {
                    return T();
                }
            }
            refuseCastTo(typeid(T));
        }
    }

    /// A number or a text as it is formatted, an object by its `ToString` or else by the name of
    /// its type, and "" for none.
    [[nodiscard]] std::string ToString() const;

private:
    template <class T>
    void store(T value) {
        m_value = std::move(value);
        m_toText = [](const AnyValue& self) {
            [[maybe_unused]] const T& held = deref(self.find<T>());
            if constexpr (std::is_constructible_v<FormatArg, const T&>) {
                return toText(held);
            } else if constexpr (requires { held.ToString(); }) {
                return std::string(held.ToString());
            } else if constexpr (requires { held->ToString(); }) {
                return std::string(held->ToString());
            } else {
                return self.heldTypeName();
            }
        };
    }

    [[nodiscard]] std::string heldTypeName() const;
    [[noreturn]] void refuseCastTo(const std::type_info& type) const;

    std::any m_value;
    std::string (*m_toText)(const AnyValue&) = nullptr;
};

using AnyList = std::vector<AnyValue>;
using AnyDictionary = OrderedMap<std::string, AnyValue>;

} // namespace zel
