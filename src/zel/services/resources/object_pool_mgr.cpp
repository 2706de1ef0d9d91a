/*
 * Keeps instances of templates for reuse, in one stack per path. OutPool takes the newest idle
 * object or, with none left, instantiates the template; EnterPool puts an object back.
 * m_pooledInstanceIds mirrors the stacks, so an entry must be added to or removed from both
 * together. Two inactive containers, one of them for UI, parent the parked objects, and releaseAll
 * destroys the idle objects and both containers so that the next InitObjectPool starts afresh.
 */
#include "zel/services/resources/object_pool_mgr.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/storage/paths.h"
#include "zel/platform/templates/prefab.h"
#include "zel/platform/ui/rect_transform.h"
#include "zel/services/resources/resource_mgr.h"

namespace zel {
namespace {

/// Far outside every camera's view.
constexpr float kFarAway = 10000.0F;

EngineLocal<ObjectPoolMgr> instance;

Ref<SceneObject> makeContainer(std::string name) {
    const Ref<SceneObject> container = SceneObject::create(std::move(name));
    container->setActive(false);
    container->makePersistent();
    return container;
}

RectTransform& sizeToScreen(SceneObject& object) {
    const Host& host = Host::current();
    RectTransform& rect = RectTransform::of(object);
    rect.sizeDelta({toFloat(host.screenWidth), toFloat(host.screenHeight)});
    return rect;
}

} // namespace

ObjectPoolMgr& ObjectPoolMgr::Instance() {
    instance->InitObjectPool();
    return *instance;
}

void ObjectPoolMgr::InitObjectPool() {
    // The flag is set while the containers do not exist, so later calls return here at once.
    // EnterPool calls this as well, since a reference kept from before releaseAll bypasses
    // Instance().
    if (!m_isRelease) {
        return;
    }
    m_poolContainer.object = makeContainer("PrefabPool");
    m_poolContainer.object->transform().position(Vector3(kFarAway));
    m_uiPoolContainer.object = makeContainer("UiPrefabPool");
    sizeToScreen(*m_uiPoolContainer.object).anchoredPosition(Vector2(kFarAway));
    m_isRelease = false;
}

Ref<SceneObject> ObjectPoolMgr::OutPool(std::string_view path) {
    return OutPool(path, nullptr, false);
}

Ref<SceneObject> ObjectPoolMgr::OutPool(std::string_view path, Ref<Transform> parent,
                                        bool worldPositionStays) {
    if (const Ref<SceneObject> idle = takeIdle(path)) {
        if (parent) {
            idle->transform().setParent(parent, worldPositionStays);
        }
        return idle;
    }
    const std::shared_ptr<Prefab> prefab = ResourceMgr::Instance().loadPrefab(path);
    if (!prefab) {
        throw ArgumentError(formatText("There is no template \"{0}\" to instantiate.", path));
    }
    return prefab->instantiate(parent, worldPositionStays);
}

void ObjectPoolMgr::EnterPool(std::string_view path, Ref<SceneObject> object, bool isUiObject,
                              bool changeParentWhenEnterPool) {
    InitObjectPool();
    SceneObject& idle = *object;
    // Entering an object that is already pooled changes nothing. With a second stack entry, two
    // later OutPool calls would hand the same object to two users.
    if (!m_pooledInstanceIds.insert(idle.instanceId())) {
        return;
    }
    m_pool[path].push_back({object, idle.instanceId()});
    if (changeParentWhenEnterPool) {
        idle.transform().setParent(holderFor(path, isUiObject), false);
    } else {
        idle.setActive(false);
    }
    // Comes after the parent change, so that zero is measured from the holder.
    idle.transform().localPosition({});
}

void ObjectPoolMgr::releaseAll() {
    const auto destroy = [](const Ref<SceneObject>& object) {
        if (object) {
            object->destroy();
        }
    };
    for (const auto& [path, stack] : m_pool) {
        for (auto idle = stack.rbegin(); idle != stack.rend(); ++idle) {
            destroy(idle->object);
        }
    }
    destroy(m_poolContainer.object);
    destroy(m_uiPoolContainer.object);
    *this = ObjectPoolMgr();
    EngineLog::info("ObjectPoolMgr StopAll");
}

Ref<SceneObject> ObjectPoolMgr::takeIdle(std::string_view path) {
    std::vector<Idle>* const stack = m_pool.find(path);
    if (stack == nullptr || stack->empty()) {
        return nullptr;
    }
    // Copied before pop_back destroys the entry. The id is stored beside the reference so that the
    // set can be updated without asking the object for it.
    const Idle top = stack->back();
    stack->pop_back();
    m_pooledInstanceIds.erase(top.instanceId);
    return top.object;
}

// Stacks go by the full path but holders by its stem, so "ui/Item.prefab" and "shop/Item.prefab"
// share a holder named "Item" within one container.
Transform& ObjectPoolMgr::holderFor(std::string_view path, bool isUiObject) {
    Container& container = isUiObject ? m_uiPoolContainer : m_poolContainer;
    const std::string_view name = paths::stem(path);
    // A reference into the map, so whichever step finds or makes the holder also fills the cache
    // for the next call.
    Ref<Transform>& holder = container.holders[name];
    if (!holder) {
        holder = container.object->transform().find(name);
    }
    if (!holder) {
        holder = SceneObject::create(std::string(name), container.object->transform())->transform();
        if (isUiObject) {
            sizeToScreen(holder->sceneObject());
        }
    }
    return *holder;
}

} // namespace zel
