/*
 * Turns a run-time type into its member list through the function stored in it, or builds such
 * lists early.
 */
#include "zel/battle/core/attributes/enum_array_data.h"

#include "zel/services/log/log_util.h"

namespace zel {

std::span<const EnumInfo::Member> EnumArrayData::GetEnumArray(Type type) {
    if (type.m_members != nullptr) {
        return type.m_members();
    }
    // A default-made `Type` has no type info, so its name is logged as empty text.
    const std::string_view name = type.m_type != nullptr ? typeName(*type.m_type) : "";
    LogUtil::LogError("Type {0} is not an enum!", name);
    return {};
}

void EnumArrayData::EnsureCached(std::span<const Type> types) {
    for (const Type& type : types) {
        if (type.m_members != nullptr) {
            type.m_members();
        }
    }
}

} // namespace zel
