#pragma once

#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/renderers/renderer.h"
#include "zel/platform/text/label.h"

namespace zel {

/// A text in the world, in its object's x-y plane. The alignment names the point of the text that
/// lies at the object's origin, and only a line feed starts a new line. A new one is centred.
class WorldLabel final : public Renderer, public Label {
public:
    WorldLabel();

    /// Colours and fading cost nothing: they leave the mesh as it is.
    [[nodiscard]] Color color() const { return m_color; }
    void color(Color color) { m_color = color; }

    [[nodiscard]] float alpha() const { return m_color.a; }
    void alpha(float alpha) { m_color.a = alpha; }

    void savedFields(SavedFields& fields);
    void draw(DrawList& list) override;

private:
    void onTextChanged() override { m_isMeshStale = true; }

    Color m_color = Color::white();
    Mesh m_mesh;
    std::shared_ptr<Texture> m_atlas;
    bool m_isMeshStale = true;
};

} // namespace zel
