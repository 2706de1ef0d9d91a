/*
 * Places objects in the tree and carries activity and destruction through it. An object is either
 * a root of a scene or the child of a transform, and `becomeRootOf` and `leaveHierarchy` handle
 * the change between the two. Work on a subtree runs in phases: the flags change and the affected
 * components are collected, and only then do callbacks run, so that they see a finished state.
 * Destruction goes through the same activity pass before it hands the memory to `SceneGraph`.
 */
#include "zel/platform/scene/scene_object.h"

#include "zel/base/type_key.h"
#include "zel/platform/scene/scene_graph.h"

#include <algorithm>

namespace zel {
namespace {

constexpr int kLayerCount = 64;

// Tries the object itself, then its children, depth first. For "Canvas/Title", an object named
// "Canvas" looks for "Title" below itself. If that is missing or inactive, the search goes on
// among its children with the whole path.
Ref<SceneObject> findActive(SceneObject& object, std::string_view path) {
    if (!object.activeInHierarchy()) {
        // Nothing below an inactive object is active, so the whole branch can be skipped.
        return nullptr;
    }
    const Transform& transform = object.transform();
    const std::size_t slash = path.find('/');
    // Without a slash, `slash` is `npos` and `substr` yields the whole path.
    if (object.name() == path.substr(0, slash)) {
        if (slash == std::string_view::npos) {
            return object;
        }
        const Ref<Transform> below = transform.find(path.substr(slash + 1));
        if (below && below->sceneObject().activeInHierarchy()) {
            return below->sceneObject();
        }
    }
    for (int index = 0; index < transform.childCount(); ++index) {
        if (const auto found = findActive(transform.child(index).sceneObject(), path)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

SceneObject::SceneObject(int instanceId, std::string name)
    : m_instanceId(instanceId), m_name(std::move(name)) {
    // The transform is a member and never passes through `addComponent`, so its link to the object
    // is set here.
    m_transform.m_object = this;
}

Ref<SceneObject> SceneObject::create(std::string name, Ref<Transform> parent) {
    SceneObject& object = SceneGraph::current().createObject(std::move(name));
    // Comes before `setParent`, so that an object without a parent stays a root of the active
    // scene.
    object.becomeRootOf(Scene::active());
    object.m_transform.setParent(parent, false);
    return object;
}

Ref<SceneObject> SceneObject::find(std::string_view path) {
    for (const Ref<Scene>& scene : Scene::all()) {
        for (const Ref<SceneObject>& root : scene->roots()) {
            if (const auto found = findActive(*root, path)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneObject::layer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        throwIndexOutOfRange(layer, kLayerCount);
    }
    m_layer = layer;
}

Scene& SceneObject::scene() const {
    const Transform* const parent = m_transform.m_parent;
    // Only a root stores its scene, so moving a root to another scene needs no change in the
    // objects below it.
    return parent != nullptr ? parent->sceneObject().scene() : deref(m_rootScene);
}

void SceneObject::makePersistent() {
    // `adopt` throws for an object that has a parent, so the object is made a root first.
    m_transform.setParent(nullptr);
    Scene::persistent().adopt(*this);
}

void SceneObject::becomeRootOf(Scene& scene) {
    m_rootScene = &scene;
    scene.m_roots.insert(this);
}

void SceneObject::leaveHierarchy() {
    if (Transform* const parent = m_transform.m_parent) {
        m_transform.leaveParent();
        // From the back, where pools keep the objects that they hand out next.
        std::vector<Transform*>& siblings = parent->m_children;
        // `base()` points one past the element that the reverse iterator stands for, hence the `-
        // 1`. The transform must be among the siblings: a miss would give a place before the
        // beginning.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &m_transform).base() - 1);
    } else if (Scene* const scene = std::exchange(m_rootScene, nullptr)) {
        scene->m_roots.erase(this);
    }
}

void SceneObject::addComponent(std::unique_ptr<Component> component) {
    if (m_isDying) {
        throw InvalidOperationError("A component cannot be added to a destroyed object.");
    }
    // Refers to the component and not to the pointer, so it stays valid after the move below.
    Component& added = deref(component);
    added.m_object = this;
    m_components.push_back(std::move(component));
    // Must come last: `awake` may run in here, and it relies on the object and finds the component
    // in its list.
    added.catchUp();
}

std::unique_ptr<Component> SceneObject::detach(Component& component) {
    const auto place =
        std::ranges::find(m_components, &component, &std::unique_ptr<Component>::get);
    // The component must belong to this object, since the end of the list cannot be dereferenced.
    std::unique_ptr<Component> detached = std::move(*place);
    m_components.erase(place);
    return detached;
}

Ref<Component> SceneObject::getComponent(std::string_view className) {
    const auto hasName = [className](const Component& component) {
        return typeName(typeid(component)) == className;
    };
    for (const auto& component : m_components) {
        if (hasName(*component)) {
            return component.get();
        }
    }
    return hasName(m_transform) ? &m_transform : nullptr;
}

void SceneObject::setActive(bool isActive) {
    m_isActiveSelf = isActive;
    refreshActivity();
}

void SceneObject::activateTogether(const std::vector<Ref<SceneObject>>& roots) {
    std::vector<Component*> affected;
    for (const Ref<SceneObject>& root : roots) {
        root->m_isActiveSelf = true;
        // `true` stands for an active parent, which is why the objects have to be roots.
        root->spreadActivity(true, affected);
    }
    for (Component* const component : affected) {
        component->catchUp();
    }
}

void SceneObject::refreshActivity() {
    // All flags change before any callback runs, and a callback may come back in here: each call
    // works on its own stretch of the shared list.
    std::vector<Component*>& affected = SceneGraph::current().activityScratch();
    // If an outer call holds entries 0 to 4, a call from one of its callbacks gets `first` = 5 and
    // cuts the list back to 5 when done, which leaves the outer entries untouched.
    const std::size_t first = affected.size();
    const Transform* const parent = m_transform.m_parent;
    spreadActivity(parent == nullptr || parent->sceneObject().m_isActiveInHierarchy, affected);
    const std::size_t end = affected.size();

    if (!m_isActiveInHierarchy) {
        for (std::size_t index = first; index < end; ++index) {
            // A pass of its own, so that routines in the whole subtree have stopped before the
            // first callback runs.
            affected[index]->stopAllRoutines();
        }
    }
    for (std::size_t index = first; index < end; ++index) {
        // Looked up by index each time, because a nested call may grow the list and move its
        // storage.
        affected[index]->catchUp();
    }
    affected.resize(first);
}

void SceneObject::spreadActivity(bool isParentActive, std::vector<Component*>& affected) {
    const bool isActive = isParentActive && m_isActiveSelf && !m_isDying;
    // If this flag stays the same, so do those below, and the walk ends. `setActive(true)` under
    // an inactive parent, for instance, collects nothing.
    if (std::exchange(m_isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    for (const auto& component : m_components) {
        affected.push_back(component.get());
    }
    for (const Transform* const child : m_transform.m_children) {
        child->sceneObject().spreadActivity(isActive, affected);
    }
}

void SceneObject::destroy() {
    SceneGraph::current().destroyLater(*this);
}

void SceneObject::destroyImmediate() {
    if (m_isDying) {
        return;
    }
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    // Sets `m_isDying` throughout the subtree, which makes `spreadActivity` count it as inactive.
    // The next call therefore runs the ordinary deactivation.
    condemn(objects, components);
    refreshActivity();
    for (Component* const component : components) {
        // One of them may still be owed `onDisable` by a deactivation that is under way.
        component->catchUp();
        component->notifyDestroyed();
    }
    for (Component* const component : components) {
        // A second loop, so that none of these components is retired before all of them have been
        // notified.
        component->retire();
    }
    // Only the top object is unlinked; the links inside the dying subtree stay as they are.
    leaveHierarchy();
    for (SceneObject* const object : objects) {
        object->m_transform.retire();
        object->expireHandles();
        SceneGraph::current().freeLater(*object);
    }
}

void SceneObject::condemn(std::vector<SceneObject*>& objects, std::vector<Component*>& components) {
    // What is dying already is finished by the call that began it.
    if (std::exchange(m_isDying, true)) {
        return;
    }
    objects.push_back(this);
    for (const auto& component : m_components) {
        // A component that is marked already is not collected, so this call neither notifies nor
        // retires it.
        if (!std::exchange(component->m_isDying, true)) {
            components.push_back(component.get());
        }
    }
    for (const Transform* const child : m_transform.m_children) {
        child->sceneObject().condemn(objects, components);
    }
}

} // namespace zel
