#pragma once

#include "zel/base/delegate.h"
#include "zel/base/ordered_map.h"
#include "zel/platform/reflection/any_value.h"

#include <span>
#include <string>

namespace zel {

/// Rises with every change to the library's headers that breaks a module built against the old.
inline constexpr int kModuleInterfaceVersion = 1;

/// The bytes are no module, or one that this library cannot run.
class BadModuleError : public Error {
public:
    using Error::Error;
};

/// A type of a module, as far as it can be called by name: its public static methods.
class AssemblyType {
public:
    using Arguments = std::span<const AnyValue>;

    /// Throws `ArgumentError` for a wrong number of arguments, and `InvalidCastError` for one of
    /// the wrong type.
    using Method = Action<Arguments>;

    template <class... Parameters>
    AssemblyType& addMethod(std::string_view name, void (*function)(Parameters...)) {
        m_methods.set(name, [function](Arguments arguments) {
            requireCount(arguments, sizeof...(Parameters));
            call(function, arguments, std::index_sequence_for<Parameters...>());
        });
        return *this;
    }

    /// Null when there is none.
    [[nodiscard]] Method findMethod(std::string_view name) const { return m_methods.valueOr(name); }

private:
    template <class... Parameters, std::size_t... kIndex>
    static void call(void (*function)(Parameters...), [[maybe_unused]] Arguments arguments,
                     std::index_sequence<kIndex...> /*indices*/) {
        function(arguments[kIndex].template as<std::remove_cvref_t<Parameters>>()...);
    }

    static void requireCount(Arguments arguments, std::size_t count);

    OrderedMap<std::string, Method> m_methods;
};

/// A loaded module, as it described itself to the running engine; see `module_entry.h`.
class Assembly {
public:
    /// The module's first call. The last argument is left out, so that it is the value which the
    /// module was compiled with; any but the library's own throws `BadModuleError`.
    void identify(std::string_view name, std::string_view version,
                  int interfaceVersion = kModuleInterfaceVersion);

    /// The result is valid until the next type is added.
    AssemblyType& addType(std::string_view name) { return m_types[name]; }

    /// The short name, such as "HotModules".
    [[nodiscard]] const std::string& name() const { return m_name; }

    /// "HotModules, Version=1.0".
    [[nodiscard]] std::string fullName() const;

    /// Null when there is none.
    [[nodiscard]] const AssemblyType* findType(std::string_view name) const {
        return m_types.find(name);
    }

private:
    std::string m_name;
    std::string m_version;
    OrderedMap<std::string, AssemblyType> m_types;
};

/// By short name. An assembly lives as long as the engine that loaded it.
using AssembliesByName = OrderedMap<std::string, const Assembly*>;

} // namespace zel
