/*
 * Builds the callback record of an asset load, which must have a success callback but may lack the
 * other two.
 */
#include "zel/platform/framework/resources/resource_callbacks.h"

#include "zel/platform/framework/framework_exception.h"

namespace zel {

LoadAssetCallbacks::LoadAssetCallbacks(SuccessCallback onSuccess, LoadFailureCallback onFailure,
                                       LoadUpdateCallback onUpdate)
    : success(std::move(onSuccess)), failure(std::move(onFailure)), update(std::move(onUpdate)) {
    // Tests the member, because the parameter has been moved from by now.
    if (!success) {
        throw FrameworkException("Load asset success callback is invalid.");
    }
}

} // namespace zel
