#pragma once

#include "zel/base/rect.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/ui/fwd.h"

#include "support/test_engine.h"

namespace zel::test {

/// Names Debian's Noto files as the host's fonts. They cover all eight launch languages.
void useNotoFonts();

/// An overlay canvas named "Canvas", with one unit to each pixel.
Ref<Canvas> addCanvas();

/// A child with a rectangle, which is given from the lower left corner of the parent's.
Ref<SceneObject> addElement(SceneObject& parent, std::string name, const Rect& area);

/// The same with a plain image on it, so that it catches the pointer.
Ref<Image> addImage(SceneObject& parent, std::string name, const Rect& area);

/// A finger on the screen, in pixels from the lower left corner. Each action takes one frame.
class Finger {
public:
    explicit Finger(TestEngine& engine, int pointerId = 0) : m_engine(engine), m_id(pointerId) {}

    Finger& press(Vector2 position);
    Finger& moveBy(Vector2 delta);
    Finger& release();
    Finger& tap(Vector2 position) { return press(position).release(); }

    /// Taps the middle of an object on a canvas.
    Finger& tap(SceneObject& element);

private:
    TestEngine& m_engine;
    int m_id;
    Vector2 m_position{};
};

} // namespace zel::test
