#include "zel/presentation/groups/ui_group_dark.h"
#include "zel/presentation/groups/ui_group_grey.h"
#include "zel/services/resources/ui_util.h"

// These members of `UiUtil` lie here, beside the components that they stand for.

namespace zel {

void UiUtil::setGroupDark(Ref<SceneObject> object) {
    ExtendSceneObject::AddOrGetComponent<UIGroupDark>(object)->SetGroupDark();
}

void UiUtil::setGroupGrey(Ref<SceneObject> object) {
    ExtendSceneObject::AddOrGetComponent<UIGroupGrey>(object)->SetGroupGrey();
}

void UiUtil::setGroupNormal(Ref<SceneObject> object) {
    if (const Ref<UIGroupGrey> grey = object->getComponent<UIGroupGrey>()) {
        grey->SetGroupNormal();
    }
    if (const Ref<UIGroupDark> dark = object->getComponent<UIGroupDark>()) {
        dark->SetGroupNormal();
    }
}

} // namespace zel
