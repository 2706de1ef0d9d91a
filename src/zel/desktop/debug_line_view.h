#pragma once

#include "zel/platform/graphics/drawing/drawable.h"
#include "zel/platform/graphics/meshes/mesh.h"
#include "zel/platform/graphics/shapes/debug_lines.h"

#include <vector>

namespace zel::desktop {

/// While it is enabled, the main camera shows the `DebugLines` over every renderer. A host that
/// wants them adds one to a persistent object.
class DebugLineView final : public Drawable {
public:
    DebugLineView();

    [[nodiscard]] bool isSeenBy(const Camera* camera) const override;
    void draw(DrawList& list) override;

private:
    struct Shown {
        DebugLine line;
        bool isNew = true; ///< It has not had its first frame yet.
    };

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void add(const DebugLine& line) { m_lines.push_back({line}); }

    std::vector<Shown> m_lines;
    Mesh m_mesh;
};

} // namespace zel::desktop
