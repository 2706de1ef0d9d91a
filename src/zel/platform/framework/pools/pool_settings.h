#pragma once

namespace zel {

class SavedFields;

/// When an `ObjectPool` lets go of objects that nobody has taken. Times are unscaled seconds.
struct PoolSettings {
    float autoReleaseInterval = 60.0F;
    int capacity = 64;
    float expireTime = 60.0F;

    /// When all pools are emptied, those of lower priority go first.
    int priority = 0;

    void savedFields(SavedFields& fields);
};

} // namespace zel
