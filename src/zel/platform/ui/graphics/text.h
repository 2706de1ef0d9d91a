#pragma once

#include "zel/platform/text/label.h"
#include "zel/platform/ui/graphics/graphic.h"

namespace zel {

/// A text label on a canvas, set in its object's rectangle. Its glyphs are rasterised at the size
/// that they have on the screen.
class Text final : public Graphic, public Label {
public:
    /// The lines as they lie in the rectangle now.
    [[nodiscard]] const TextLayout& layout();

    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const override { return m_atlas; }

    void savedFields(SavedFields& fields);

private:
    void fillMesh(Mesh& mesh, const Rect& area, const Canvas& root) override;
    void onTextChanged() override { setVerticesDirty(); }

    std::shared_ptr<Texture> m_atlas;
};

} // namespace zel
