/*
 * Converts resource types from number to name and from name to enumerator, where an empty name
 * counts as a choice not made and an unknown one is an error.
 */
#include "zel/product/run_mode_const.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"

namespace zel {

std::string RunModeConst::ConvResourceType(int index) {
    return toText(static_cast<ResourceType>(index));
}

ResourceType RunModeConst::ConvResourceType(std::string_view name) {
    if (name.empty()) {
        return ResourceType::LocalFiles;
    }
    const std::optional<ResourceType> type = parseEnum<ResourceType>(name);
    if (!type) {
        throw ArgumentError(formatText("\"{0}\" is not a member of ResourceType.", name));
    }
    return *type;
}

} // namespace zel
