#include "zel/battle/units/battle_base_node.h"

#include "zel/base/numbers.h"
#include "zel/services/log/log_util.h"
#include "zel/services/scene/extend_scene_object.h"

#include <ranges>

namespace zel {
namespace {

/// Each name is looked up among the children of the one found before it, and the first child of
/// that name is taken: a path through a later namesake is not found.
Ref<Transform> walkDown(Transform& from, std::string_view path) {
    Transform* reached = &from;
    for (const auto name : std::views::split(path, '/')) {
        const Ref<Transform> child = reached->find(std::string_view(name.begin(), name.end()));
        if (!child) {
            return nullptr;
        }
        reached = child.get();
    }
    return reached;
}

} // namespace

void BattleBaseNode::awake() {
    initInjections();
    onCtor();
}

void BattleBaseNode::initInjections() {
    for (const Ref<SceneObject>& descendant : ExtendSceneObject::GetAllChildren(self())) {
        m_objectMap[descendant->name()].push_back(descendant);
    }
}

int BattleBaseNode::getObjectMapCount() const {
    return countOf(m_objectMap);
}

Ref<SceneObject> BattleBaseNode::self(std::string_view objPath) {
    if (const auto* const named = m_objectMap.find(objPath)) {
        if (named->size() != 1) {
            LogUtil::Assert(false, formatText("有多个{0}对象", objPath), true);
        }
        return named->front();
    }
    const Ref<Transform> found = walkDown(CachedTransform(), objPath);
    if (!found || found.get() == &CachedTransform()) {
        return nullptr;
    }
    return m_objectMap.set(objPath, {found->sceneObject()}).front();
}

void BattleBaseNode::callAnimationEvent(std::string_view method, std::string_view parameter) {
    if (method == "onAnimEvent") {
        onAnimEvent(parameter);
    }
}

} // namespace zel
