/*
 * Tests whether a point is in a camera's view, gathers or destroys children of a scene object, and
 * does the untemplated work behind the header's callback templates. The destroying methods first
 * copy the child handles into a list, then hand it to one shared helper, so the hierarchy may
 * change while the list is worked through.
 */
#include "zel/services/scene/game_util.h"

#include "zel/base/format.h"
#include "zel/base/numbers.h"
#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {
namespace {

/// A child's `onDisable` may destroy any of the others, so each is asked for anew.
void deactivateAndDestroy(const std::vector<Ref<SceneObject>>& objects,
                          void (SceneObject::*destroy)()) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            object->setActive(false);
        }
    }
    // A second pass, so that each child still alive has been told to deactivate before the first
    // is destroyed.
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            (*object.*destroy)();
        }
    }
}

} // namespace

bool GameUtil::isInCameraView(const Camera& camera, Vector3 worldPosition) {
    const Vector3 point = camera.worldToViewportPoint(worldPosition);
    return point.x > 0.0F && point.x < 1.0F && point.y > 0.0F && point.y < 1.0F;
}

std::vector<Ref<SceneObject>> GameUtil::getChildrens(Ref<SceneObject> object) {
    const Transform& parent = object->transform();
    std::vector<Ref<SceneObject>> children;
    children.reserve(parent.childCount());
    for (int index = 0; index < parent.childCount(); ++index) {
        children.emplace_back(parent.child(index).sceneObject());
    }
    return children;
}

std::vector<Ref<SceneObject>> GameUtil::getChildrensAndGrand(Ref<SceneObject> object) {
    std::vector<Ref<SceneObject>> descendants;
    object->forEachComponentInChildren<Transform>([&](Transform& found) {
        // The walk also visits the object's own transform, which is told apart by its address.
        if (&found != &object->transform()) {
            descendants.emplace_back(found.sceneObject());
        }
    });
    return descendants;
}

Ref<SceneObject> GameUtil::findChildSceneObject(Ref<SceneObject> object, std::string_view name) {
    if (!object) {
        return nullptr;
    }
    Ref<SceneObject> first;
    object->forEachComponentInChildren<Transform>([&](Transform& found) {
        // The walk goes on after a match, so `!first` keeps a later object of the same name from
        // replacing the earliest one.
        if (!first && found.name() == name) {
            first = found.sceneObject();
        }
    });
    return first;
}

void GameUtil::destroyChildrens(Ref<SceneObject> object) {
    deactivateAndDestroy(getChildrens(object), &SceneObject::destroy);
}

void GameUtil::destroyImmediateChildrens(Ref<SceneObject> object) {
    deactivateAndDestroy(getChildrens(object), &SceneObject::destroyImmediate);
}

void GameUtil::destroyChildByName(Ref<SceneObject> object, std::string_view name) {
    std::vector<Ref<SceneObject>> named = getChildrens(object);
    // Whatever has another name is taken off the list, so all direct children of that name are
    // destroyed, not just the first.
    std::erase_if(named, [&](const Ref<SceneObject>& child) { return child->name() != name; });
    deactivateAndDestroy(named, &SceneObject::destroy);
}

std::string GameUtil::identify(std::string_view target, std::string_view spelling,
                               const Names& parameters) {
    const std::string_view qualified = spelling.substr(0, spelling.rfind(']'));
    // For a spelling that ends in "Turret::onHit]", the cut at the last bracket leaves
    // "Turret::onHit", and what follows the last colon is "onHit". The ampersand and the space end
    // the search for a function without a qualifier.
    const std::string_view method = qualified.substr(qualified.find_last_of(":& ") + 1);
    std::string list;
    for (const std::string_view parameter : parameters) {
        list.append(list.empty() ? "" : ",").append(parameter);
    }
    return formatText("{0}.{1}({2})", target, method, list);
}

TypeKey GameUtil::argumentType(bool isGiven, std::span<const TypeKey> types, int index) {
    if (!isGiven) {
        throw ArgumentNullError("del");
    }
    // The result's type is in the list too, so only a callback without parameters that returns
    // `void` ends here. For `int(float)`, index 0 is `float`, 1 is `int`, and 2 throws below.
    if (types.empty()) {
        throw ArgumentError("The provided delegate is not a generic type.");
    }
    if (index < 0 || index >= countOf(types)) {
        throw OutOfRangeError("Index is out of range of the generic arguments.");
    }
    return types[index];
}

} // namespace zel
