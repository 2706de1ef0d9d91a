#include "support/test_interface.h"

#include "zel/platform/graphics/cameras/camera.h"
#include "zel/platform/input/input.h"
#include "zel/platform/text/font.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel::test {

void useNotoFonts() {
    constexpr int kSimplifiedChineseFace = 2;
    Font::addFallbackFile("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf");
    Font::addFallbackFile("/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf");
    Font::addFallbackFile("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                          kSimplifiedChineseFace);
}

Ref<Canvas> addCanvas() {
    return SceneObject::create("Canvas")->addComponent<Canvas>();
}

Ref<SceneObject> addElement(SceneObject& parent, std::string name, const Rect& area) {
    const Ref<SceneObject> element = SceneObject::create(std::move(name), parent.transform());
    RectTransform& rectangle = RectTransform::of(*element);
    rectangle.anchorMin({});
    rectangle.anchorMax({});
    rectangle.sizeDelta(area.size());
    rectangle.anchoredPosition(area.center());
    return element;
}

Ref<Image> addImage(SceneObject& parent, std::string name, const Rect& area) {
    return addElement(parent, std::move(name), area)->addComponent<Image>();
}

Finger& Finger::press(Vector2 position) {
    m_position = position;
    Input::send({PointerInput::Phase::Down, m_position, m_id});
    m_engine.step();
    return *this;
}

Finger& Finger::moveBy(Vector2 delta) {
    m_position += delta;
    Input::send({PointerInput::Phase::Move, m_position, m_id});
    m_engine.step();
    return *this;
}

Finger& Finger::release() {
    Input::send({PointerInput::Phase::Up, m_position, m_id});
    m_engine.step();
    return *this;
}

Finger& Finger::tap(SceneObject& element) {
    const Vector3 middle =
        element.transform().transformPoint({RectTransform::of(element).rect().center(), 0.0F});
    const Camera* const camera = Canvas::holding(element)->rootCanvas().eventCamera();
    return tap(Vector2(camera != nullptr ? camera->worldToScreenPoint(middle) : middle));
}

} // namespace zel::test
