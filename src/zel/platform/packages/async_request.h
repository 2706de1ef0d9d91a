#pragma once

#include "zel/platform/packages/async_operation.h"

namespace zel {

class Asset;
class AssetBundle;

/// A value that is made in a later frame. Until then, and after a failure, it is empty.
template <class Value>
class AsyncRequest {
public:
    explicit AsyncRequest(Delegate<Value()> make)
        : m_operation(AsyncOperation::defer(
              [value = m_value, make = std::move(make)] { *value = make(); })) {}

    [[nodiscard]] const AsyncOperation& operation() const { return *m_operation; }
    [[nodiscard]] const Value& value() const { return *m_value; }

private:
    std::shared_ptr<Value> m_value = std::make_shared<Value>();
    std::shared_ptr<AsyncOperation> m_operation;
};

using BundleCreateRequest = AsyncRequest<std::shared_ptr<AssetBundle>>;
using BundleAssetRequest = AsyncRequest<std::shared_ptr<Asset>>;

} // namespace zel
