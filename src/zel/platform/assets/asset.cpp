#include "zel/platform/assets/asset.h"

#include "zel/base/errors.h"

#include <limits>

namespace zel {
namespace {

/// Counted for the process, because an asset can outlive the engine that loaded it.
int nextInstanceId() {
    static int lastId = 0;
    if (lastId == std::numeric_limits<int>::max()) {
        throw OverflowError("There are no asset ids left.");
    }
    return ++lastId;
}

} // namespace

Asset::Asset(std::string name) : m_name(std::move(name)), m_instanceId(nextInstanceId()) {}

Asset::~Asset() = default;

std::vector<std::shared_ptr<Asset>> Asset::subAssets() const {
    return {};
}

} // namespace zel
