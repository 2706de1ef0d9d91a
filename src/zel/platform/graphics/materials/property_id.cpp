/*
 * Numbers property names in the order of their first use, so that comparing two ids compares two
 * integers.
 */
#include "zel/platform/graphics/materials/property_id.h"

#include "zel/base/numbers.h"
#include "zel/base/ordered_map.h"

#include <string>

namespace zel {
namespace {

OrderedMap<std::string, int>& propertyIndexes() {
    // A local static is ready even for ids made while other statics are being initialised.
    static OrderedMap<std::string, int> indexes{{"", 0}};
    return indexes;
}

} // namespace

PropertyId::PropertyId(std::string_view name) {
    OrderedMap<std::string, int>& indexes = propertyIndexes();
    // The count is taken before inserting: with 5 names held, a new one gets index 5.
    indexes.insert(name, countOf(indexes));
    m_index = indexes.at(name);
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

} // namespace zel
