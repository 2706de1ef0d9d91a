#include "zel/platform/graphics/materials/property_id.h"

#include "zel/base/numbers.h"
#include "zel/base/ordered_map.h"

#include <deque>
#include <string>

namespace zel {
namespace {

struct PropertyNames {
    /// A deque, so that views of the names stay valid as it grows.
    std::deque<std::string> byIndex{""};
    OrderedMap<std::string, int> indexes{{"", 0}};
};

PropertyNames& propertyNames() {
    static PropertyNames names;
    return names;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    PropertyNames& names = propertyNames();
    if (names.indexes.insert(name, countOf(names.byIndex))) {
        names.byIndex.emplace_back(name);
    }
    m_index = names.indexes.at(name);
}

PropertyId PropertyId::mainTex() {
    static const PropertyId id("_MainTex");
    return id;
}

PropertyId PropertyId::mainTexST() {
    static const PropertyId id("_MainTex_ST");
    return id;
}

PropertyId PropertyId::color() {
    static const PropertyId id("_Color");
    return id;
}

std::string_view PropertyId::name() const {
    return propertyNames().byIndex[m_index];
}

} // namespace zel
