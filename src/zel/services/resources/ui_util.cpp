/*
 * Turns template paths into scene objects, either as fresh copies through `ResourceMgr` or as
 * reused ones through `ObjectPoolMgr`, and forwards picture and skeleton loads. The public
 * operations first pass through `checkInEditor`, directly or by way of `take`. Placing and waking
 * are separate steps, so that the class templates in the header can add a component between taking
 * an object and activating it.
 */
#include "zel/services/resources/ui_util.h"

#include "zel/platform/engine/host.h"
#include "zel/platform/templates/prefab.h"
#include "zel/services/log/log_util.h"
#include "zel/services/resources/object_pool_mgr.h"
#include "zel/services/resources/resource_mgr.h"

namespace zel {
namespace {

std::shared_ptr<Prefab> loadOrReport(std::string_view path) {
    std::shared_ptr<Prefab> prefab = ResourceMgr::Instance().loadPrefab(path);
    if (!prefab) {
        LogUtil::LogError("load prefab error, _path = " + std::string(path));
    }
    return prefab;
}

} // namespace

Ref<SceneObject> UiUtil::loadPrefab(std::string_view path, Ref<Transform> parent) {
    checkInEditor("loadPrefab", path);
    const std::shared_ptr<Prefab> prefab = loadOrReport(path);
    // A missing template gives a null object, which `moveUnder` ignores, so the caller simply gets
    // null.
    const Ref<SceneObject> object = prefab ? prefab->instantiate() : nullptr;
    moveUnder(object, parent);
    return object;
}

Ref<SceneObject> UiUtil::loadPrefab(std::string_view path, SceneObject& parent) {
    checkInEditor("loadPrefab", path);
    return loadPrefab(path, parent.transform());
}

Ref<SceneObject> UiUtil::loadPrefabAt(std::string_view path, Vector3 worldPosition,
                                      const Rotation& worldRotation, Ref<Transform> parent) {
    checkInEditor("loadPrefab", path);
    const std::shared_ptr<Prefab> prefab = loadOrReport(path);
    // The parent goes into the instantiation along with the world pose. `moveUnder` would keep the
    // local values instead, and the object would shift with its parent.
    return prefab ? prefab->instantiate(worldPosition, worldRotation, parent) : nullptr;
}

std::shared_ptr<Sprite> UiUtil::loadSprite(std::string_view path) {
    checkInEditor("loadSprite", path);
    return ResourceMgr::Instance().loadSprite(path);
}

std::shared_ptr<Texture2D> UiUtil::loadTexture2D(std::string_view path) {
    checkInEditor("loadTexture2D", path);
    return ResourceMgr::Instance().loadTexture2D(path);
}

std::shared_ptr<SkeletonData> UiUtil::loadSkeletonData(std::string_view path) {
    checkInEditor("loadSkeletonData", path);
    return ResourceMgr::Instance().loadSkeletonData(path);
}

Ref<SceneObject> UiUtil::outPool(std::string_view path, Ref<Transform> parent) {
    // The pool gets no parent here, so the object is moved only afterwards, and only if there is a
    // parent.
    const Ref<SceneObject> object = take(path, nullptr);
    activateUnder(*object, parent);
    return object;
}

void UiUtil::enterPool(std::string_view path, Ref<SceneObject> object,
                       bool changeParentWhenEnterPool) {
    checkInEditor("enterPool", path);
    // The object must not be null on entry, as it is used before the check below. That check is
    // for one that is destroyed by this very call.
    object->setActive(false);
    // A component may answer its deactivation by destroying the object.
    if (object) {
        ObjectPoolMgr::Instance().EnterPool(path, object, true, changeParentWhenEnterPool);
    }
}

void UiUtil::checkInEditor(std::string_view operation, std::string_view path) {
    // Outside the editor the existence lookup is skipped, and a bad path shows up only when the
    // load itself fails.
    if (!Host::current().isEditor) {
        return;
    }
    LogUtil::Assert(!path.empty(), formatText("{0} _path is null", operation), true);
    LogUtil::Assert(ResourceMgr::Instance().hasAsset(path),
                    formatText("{0} _path is not exist : {1}", operation, path), true);
}

Ref<SceneObject> UiUtil::take(std::string_view path, Ref<Transform> parent) {
    checkInEditor("outPool", path);
    return ObjectPoolMgr::Instance().OutPool(path, parent, false);
}

void UiUtil::moveUnder(Ref<SceneObject> object, Ref<Transform> parent) {
    if (object && parent) {
        // False keeps the local position, rotation and scale, so the object takes its place
        // relative to the new parent.
        object->transform().setParent(parent, false);
    }
}

void UiUtil::activateUnder(SceneObject& object, Ref<Transform> parent) {
    // The move comes before the activation, so components that react to being activated already
    // find the object under its parent.
    moveUnder(object, parent);
    object.setActive(true);
}

} // namespace zel
