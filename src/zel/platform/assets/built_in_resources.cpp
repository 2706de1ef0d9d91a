#include "zel/platform/assets/built_in_resources.h"

namespace zel {

std::shared_ptr<Asset> BuiltInResources::load(std::string_view, AssetType) {
    return nullptr;
}

} // namespace zel
