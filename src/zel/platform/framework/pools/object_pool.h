#pragma once

#include "zel/base/ordered_map.h"
#include "zel/platform/framework/pools/object_base.h"
#include "zel/platform/framework/pools/pool_settings.h"

namespace zel {

/// A multi-spawn pool: an object can be handed out many times at once, and each hand-out is
/// counted. Objects without a hand-out are released once they have expired, or while the pool is
/// over its capacity. That is checked at each auto-release interval, and whenever the pool is
/// found over its capacity.
class ObjectPool final : public Tracked {
public:
    explicit ObjectPool(std::string name) : m_name(std::move(name)) {}

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] PoolSettings& settings() { return m_settings; }

    /// Takes the object over. Several may have one name, or one target.
    void add(ObjectBase& object, bool isSpawned);

    /// Counts one more hand-out of an object of that name; null when there is none.
    Ref<ObjectBase> spawn(std::string_view name);

    /// Counts one hand-out less. Throws `FrameworkException` for a target that is not out.
    void unspawn(const void* target);

    void releaseAllUnused();

private:
    friend class ObjectPoolComponent;

    using Objects = std::vector<Ref<ObjectBase>>;

    void update(float realElapsedSeconds);
    void shutDown();

    [[nodiscard]] Objects allObjects() const;
    [[nodiscard]] static bool isUnused(const Ref<ObjectBase>& object);
    [[nodiscard]] bool isOverCapacity() const { return m_count > m_settings.capacity; }
    void releaseDue();
    void release(ObjectBase& object, bool isShutdown);

    std::string m_name;
    PoolSettings m_settings;
    OrderedMap<std::string, Objects> m_objectsByName;
    int m_count = 0;
    float m_secondsSinceRelease = 0.0F;
};

} // namespace zel
