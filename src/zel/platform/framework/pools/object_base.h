#pragma once

#include "zel/platform/framework/reference_pool.h"

#include <string>

namespace zel {

/// What an `ObjectPool` holds: a named target, and how to let go of it. It comes from the
/// `ReferencePool`, to which the object pool returns it after `Release`.
class ObjectBase : public IReference {
public:
    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] const std::shared_ptr<void>& target() const { return m_target; }

    /// The target as the class that it was given as.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> targetAs() const {
        return std::static_pointer_cast<T>(m_target);
    }

    /// A locked object is released only when its pool shuts down.
    [[nodiscard]] bool locked() const { return m_isLocked; }
    void locked(bool isLocked) { m_isLocked = isLocked; }

    /// In a pool that is over its capacity, objects of lower priority go first.
    [[nodiscard]] int priority() const { return m_priority; }
    void priority(int priority) { m_priority = priority; }

    /// Unscaled engine time of the last hand-out or return.
    [[nodiscard]] float lastUseTime() const { return m_lastUseTime; }

    /// The hand-outs that have not been given back.
    [[nodiscard]] int spawnCount() const { return m_spawnCount; }

    virtual void Release(bool isShutdown) = 0;
    void Clear() override;

protected:
    /// Throws `FrameworkException` without a target.
    void initialize(std::string name, std::shared_ptr<void> target);

private:
    friend class ObjectPool;

    std::string m_name;
    std::shared_ptr<void> m_target;
    bool m_isLocked = false;
    int m_priority = 0;
    float m_lastUseTime = 0.0F;
    int m_spawnCount = 0;
};

} // namespace zel
