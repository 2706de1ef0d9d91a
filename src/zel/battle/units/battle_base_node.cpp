#include "zel/battle/units/battle_base_node.h"

#include "zel/base/numbers.h"
#include "zel/services/log/log_util.h"
#include "zel/services/scene/extend_scene_object.h"

namespace zel {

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
    const Ref<Transform> found = CachedTransform().find(objPath);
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
