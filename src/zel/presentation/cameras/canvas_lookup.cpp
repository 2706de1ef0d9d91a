/*
 * Finds a canvas's rectangle through its scene object's name. A missing object and one without a
 * canvas both give null.
 */
#include "zel/presentation/cameras/canvas_lookup.h"

#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {

Ref<RectTransform> findCanvasRect(std::string_view objectName) {
    const Ref<SceneObject> object = SceneObject::find(objectName);
    const Ref<Canvas> canvas = object ? object->getComponent<Canvas>() : nullptr;
    return canvas ? &canvas->rectTransform() : nullptr;
}

} // namespace zel
