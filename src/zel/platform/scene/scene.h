#pragma once

#include "zel/base/ordered_set.h"
#include "zel/base/ref.h"
#include "zel/platform/scene/fwd.h"

#include <string>
#include <vector>

namespace zel {

/// A named group of root objects that are unloaded together.
class Scene final : public Tracked {
public:
    static Scene& create(std::string name);

    /// The scene that new objects join. An unnamed one is made when there is none.
    [[nodiscard]] static Scene& active();

    /// The scene that is never unloaded.
    [[nodiscard]] static Scene& persistent();

    /// In order of creation, the persistent scene first.
    [[nodiscard]] static std::vector<Ref<Scene>> all();

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] std::vector<Ref<SceneObject>> roots() const;

    void makeActive();

    /// Moves a root object here. Throws `InvalidOperationError` for one that has a parent.
    void adopt(SceneObject& root);

    /// Destroys its objects at once, and then the scene itself, unless it is the persistent one.
    void unload();

private:
    friend class SceneGraph;
    friend class SceneObject;

    explicit Scene(std::string name) : m_name(std::move(name)) {}

    void destroyObjects();

    std::string m_name;
    OrderedSet<SceneObject*> m_roots;
};

} // namespace zel
