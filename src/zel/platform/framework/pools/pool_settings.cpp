#include "zel/platform/framework/pools/pool_settings.h"

#include "zel/platform/templates/saved_fields.h"

namespace zel {

void PoolSettings::savedFields(SavedFields& fields) {
    fields("autoReleaseInterval", autoReleaseInterval);
    fields("capacity", capacity);
    fields("expireTime", expireTime);
    fields("priority", priority);
    fields.expect(autoReleaseInterval >= 0.0F && capacity >= 0 && expireTime >= 0.0F,
                  "times and the capacity must not be negative");
}

} // namespace zel
