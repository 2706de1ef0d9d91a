/*
 * Supplies the class name used in messages and in "type" members.
 */
#include "zel/platform/assets/asset_type.h"

#include "zel/base/type_key.h"

namespace zel {

std::string_view AssetType::name() const {
    return typeName(*m_type);
}

} // namespace zel
