#pragma once

#include "zel/platform/scene/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

/// A node of the scene: a name, a transform and components. The engine owns it; others hold a
/// `Ref`. Once destroyed it stays in memory until the frame ends, so a running callback is safe.
/// Its memory comes from `SlotPool`, so that objects of one size lie together and a freed slot goes
/// to the next object of its size.
class SceneObject final : public Tracked, public SlotAllocated {
public:
    /// An active object at the parent's origin, or at the root of the active scene.
    static Ref<SceneObject> create(std::string name = {}, Ref<Transform> parent = nullptr);

    /// The first active object of that name, or at that path ("Canvas/Title"), in any scene.
    [[nodiscard]] static Ref<SceneObject> find(std::string_view path);

    /// Counts up from 1, and is never used again within one engine.
    [[nodiscard]] int instanceId() const { return m_instanceId; }

    [[nodiscard]] const std::string& name() const { return m_name; }
    void name(std::string_view name) { m_name = name; }

    /// In [0, 63].
    [[nodiscard]] int layer() const { return m_layer; }
    void layer(int layer);

    [[nodiscard]] Transform& transform() { return m_transform; }
    [[nodiscard]] const Transform& transform() const { return m_transform; }

    /// The scene of the object's root.
    [[nodiscard]] Scene& scene() const;

    /// Makes the object a root of the scene that is never unloaded.
    void makePersistent();

    [[nodiscard]] bool activeSelf() const { return m_isActiveSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return m_isActiveInHierarchy; }

    /// The components hear of it before this returns, parents before children.
    void setActive(bool isActive);

    /// Activates root objects as one: all are active before the first component hears of it.
    static void activateTogether(const std::vector<Ref<SceneObject>>& roots);

    /// Destroys the object and everything below it at the end of the frame.
    void destroy();
    void destroyImmediate();

    template <class T, class... Args>
    Ref<T> addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        addComponent(std::move(component));
        return added;
    }

    /// Throws `InvalidOperationError` when the object is being destroyed.
    void addComponent(std::unique_ptr<Component> component);

    // `T` is a component class or an interface. Components are found in the order in which they
    // were added, and objects parent first, starting with this one.

    template <class T>
    [[nodiscard]] Ref<T> getComponent() {
        if constexpr (std::is_same_v<T, Transform>) {
            return m_transform;
        }
        for (const auto& component : m_components) {
            if (T* const match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// By the name of its class, without namespaces.
    [[nodiscard]] Ref<Component> getComponent(std::string_view className);

    /// Passes over deactivated descendants unless `includeInactive`.
    template <class T>
    [[nodiscard]] Ref<T> getComponentInChildren(bool includeInactive = false) {
        Ref<T> found = getComponent<T>();
        for (int index = 0; !found && index < m_transform.childCount(); ++index) {
            SceneObject& child = m_transform.child(index).sceneObject();
            if (includeInactive || child.activeSelf()) {
                found = child.getComponentInChildren<T>(includeInactive);
            }
        }
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) {
        std::vector<Ref<T>> found;
        forEachComponentInChildren<T>([&](T& component) { found.emplace_back(component); },
                                      includeInactive);
        return found;
    }

    template <class T>
    [[nodiscard]] Ref<T> getComponentInParent() {
        const Ref<T> own = getComponent<T>();
        const Ref<Transform> parent = m_transform.parent();
        return own || !parent ? own : parent->sceneObject().getComponentInParent<T>();
    }

    // These walks allocate nothing. A visitor that removes objects or components may make the walk
    // pass over others: such a loop goes over `getComponentsInChildren`.

    template <class T, class Visit>
    void forEachComponent(Visit&& visit) {
        if constexpr (std::is_same_v<T, Transform>) {
            visit(m_transform);
        } else {
            for (std::size_t index = 0; index < m_components.size(); ++index) {
                if (T* const match = dynamic_cast<T*>(m_components[index].get())) {
                    visit(*match);
                }
            }
        }
    }

    template <class T, class Visit>
    void forEachComponentInChildren(Visit&& visit, bool includeInactive = false) {
        forEachComponent<T>(visit);
        for (int index = 0; index < m_transform.childCount(); ++index) {
            SceneObject& child = m_transform.child(index).sceneObject();
            if (includeInactive || child.activeSelf()) {
                child.forEachComponentInChildren<T>(visit, includeInactive);
            }
        }
    }

private:
    friend class Component;
    friend class Scene;
    friend class SceneGraph;
    friend class Transform;

    SceneObject(int instanceId, std::string name);

    void becomeRootOf(Scene& scene);
    void leaveHierarchy();
    std::unique_ptr<Component> detach(Component& component);

    void refreshActivity();
    void spreadActivity(bool isParentActive, std::vector<Component*>& affected);
    void condemn(std::vector<SceneObject*>& objects, std::vector<Component*>& components);

    int m_instanceId;
    int m_layer = 0;
    bool m_isActiveSelf = true;
    bool m_isActiveInHierarchy = true;
    bool m_isDying = false;
    Transform m_transform;
    std::string m_name;
    Scene* m_rootScene = nullptr; ///< Set while the object is a root.
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace zel
