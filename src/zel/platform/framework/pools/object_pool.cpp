#include "zel/platform/framework/pools/object_pool.h"

#include "zel/base/format.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/engine/time.h"
#include "zel/platform/framework/framework_exception.h"

#include <algorithm>

namespace zel {

void ObjectPool::add(ObjectBase& object, bool isSpawned) {
    object.m_spawnCount = isSpawned ? 1 : 0;
    object.m_lastUseTime = Time::unscaledTime();
    m_objectsByName[object.name()].emplace_back(object);
    ++m_count;
    if (isOverCapacity()) {
        releaseDue();
    }
}

Ref<ObjectBase> ObjectPool::spawn(std::string_view name) {
    const Objects* const namesakes = m_objectsByName.find(name);
    if (namesakes == nullptr) {
        return nullptr;
    }
    ObjectBase& object = *namesakes->front();
    ++object.m_spawnCount;
    object.m_lastUseTime = Time::unscaledTime();
    return object;
}

void ObjectPool::unspawn(const void* target) {
    const Objects objects = allObjects();
    const auto holder = std::ranges::find_if(objects, [target](const Ref<ObjectBase>& object) {
        return object->target().get() == target && object->spawnCount() > 0;
    });
    if (holder == objects.end()) {
        throw FrameworkException(formatText("The pool '{0}' has not handed that out.", m_name));
    }
    --(*holder)->m_spawnCount;
    (*holder)->m_lastUseTime = Time::unscaledTime();
    if (isOverCapacity()) {
        releaseDue();
    }
}

void ObjectPool::releaseAllUnused() {
    for (const Ref<ObjectBase>& object : allObjects()) {
        if (isUnused(object)) {
            release(*object, false);
        }
    }
}

void ObjectPool::update(float realElapsedSeconds) {
    m_secondsSinceRelease += realElapsedSeconds;
    if (m_secondsSinceRelease >= m_settings.autoReleaseInterval) {
        m_secondsSinceRelease = 0.0F;
        releaseDue();
    }
}

void ObjectPool::shutDown() {
    expireHandles();
    for (const Ref<ObjectBase>& object : allObjects()) {
        if (object) {
            release(*object, true);
        }
    }
}

ObjectPool::Objects ObjectPool::allObjects() const {
    Objects objects;
    objects.reserve(static_cast<std::size_t>(m_count));
    for (const auto& [name, namesakes] : m_objectsByName) {
        objects.insert(objects.end(), namesakes.begin(), namesakes.end());
    }
    return objects;
}

bool ObjectPool::isUnused(const Ref<ObjectBase>& object) {
    return object && object->spawnCount() == 0 && !object->locked();
}

void ObjectPool::releaseDue() {
    // `Release` may use the pool, so each object is judged only when its turn comes.
    Objects objects = allObjects();
    std::ranges::stable_sort(objects, {}, [](const Ref<ObjectBase>& object) {
        return std::pair(object->priority(), object->lastUseTime());
    });
    const float expiryLine = Time::unscaledTime() - m_settings.expireTime;
    for (const Ref<ObjectBase>& object : objects) {
        if (isUnused(object) && object->lastUseTime() <= expiryLine) {
            release(*object, false);
        }
    }
    for (const Ref<ObjectBase>& object : objects) {
        if (isUnused(object) && isOverCapacity()) {
            release(*object, false);
        }
    }
}

void ObjectPool::release(ObjectBase& object, bool isShutdown) {
    Objects& namesakes = m_objectsByName.at(object.name());
    std::erase(namesakes, Ref(&object));
    if (namesakes.empty()) {
        m_objectsByName.erase(object.name());
    }
    --m_count;
    runGuarded([&] { object.Release(isShutdown); });
    ReferencePool::release(object);
}

} // namespace zel
