/*
 * Interns type names in one process-wide table and turns the mangled ones into readable text. A
 * key holds just an index, so every later name lookup goes back to that table, while `typeName`
 * interns a type without the check that the `TypeKey` constructor makes.
 */
#include "zel/base/type_key.h"

#include "zel/base/errors.h"
#include "zel/base/ordered_map.h"
#include "zel/base/text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>

namespace zel {
namespace {

struct InternedTypes {
    OrderedMap<std::string, std::size_t> indexByMangledName;
    // A deque, because `push_back` leaves its elements where they are: the views that `fullName`
    // and `name` hand out stay valid as more types are interned.
    std::deque<std::string> fullNames;
};

InternedTypes& internedTypes() {
    static InternedTypes types;
    return types;
}

std::string demangle(const char* mangledName) {
    char* const demangled = abi::__cxa_demangle(mangledName, nullptr, nullptr, nullptr);
    std::string name = demangled != nullptr ? demangled : mangledName;
    std::free(demangled);
    return name;
}

// The map's new index is the old size of `fullNames`, so the push must follow each successful
// insert or later indexes point at the wrong names.
std::size_t intern(const std::type_info& type) {
    InternedTypes& types = internedTypes();
    if (types.indexByMangledName.insert(type.name(), types.fullNames.size())) {
        types.fullNames.push_back(demangle(type.name()));
    }
    return types.indexByMangledName.at(type.name());
}

// Cuts at the first '<' before looking for "::", so scopes inside template arguments don't count:
// "zel::Box<zel::Item>" gives "Box<zel::Item>".
std::string_view withoutScope(std::string_view fullName) {
    const std::size_t scopeEnd = fullName.substr(0, fullName.find('<')).rfind("::");
    return scopeEnd == std::string_view::npos ? fullName : fullName.substr(scopeEnd + 2);
}

} // namespace

TypeKey::TypeKey(const std::type_info& type) : m_index(intern(type)) {
    if (contains(fullName(), "(anonymous namespace)")) {
        throw ArgumentError("A type in an anonymous namespace cannot be a key: " +
                            std::string(fullName()));
    }
}

std::string_view TypeKey::fullName() const {
    return internedTypes().fullNames[m_index];
}

std::string_view TypeKey::name() const {
    return withoutScope(fullName());
}

std::string_view typeName(const std::type_info& type) {
    return withoutScope(internedTypes().fullNames[intern(type)]);
}

} // namespace zel
