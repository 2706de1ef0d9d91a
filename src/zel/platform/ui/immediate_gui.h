#pragma once

#include "zel/platform/graphics/drawing/drawable.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/text/text_block.h"

#include <deque>

namespace zel {

struct GuiStyle {
    std::shared_ptr<Font> font; ///< Null stands for the default font.
    TextStyle text;
    Color textColor = Color::white();
};

/// A developer's overlay, which states its labels afresh in each frame that is drawn. They cover
/// every canvas, and need neither a canvas nor a camera.
class ImmediateGui : public Drawable {
public:
    [[nodiscard]] bool isSeenBy(const Camera* camera) const final { return camera == nullptr; }
    void draw(DrawList& list) final;

protected:
    ImmediateGui();

    /// Calls `label`, and must not change the scene.
    virtual void onGui() = 0;

    /// `area` is in pixels from the screen's upper left corner, with y down.
    void label(const Rect& area, std::string_view text, const GuiStyle& style);

private:
    /// Labels are matched up between frames by their order, so a steady one is shaped only once.
    struct Entry {
        TextBlock block;
        Mesh mesh;
        std::shared_ptr<Texture> atlas;
    };

    std::deque<Entry> m_entries;
    std::size_t m_usedCount = 0;
};

} // namespace zel
