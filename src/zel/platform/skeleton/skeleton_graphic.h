#pragma once

#include "zel/platform/skeleton/skeleton_player.h"
#include "zel/platform/ui/graphics/graphic.h"

namespace zel {

/// A skeleton on a canvas, with its origin at the rectangle's pivot and one of its units to a
/// canvas unit. It advances on engine time, and the graphic's colour tints it.
class SkeletonGraphic final : public Graphic, public SkeletonPlayer {
public:
    void savedFields(SavedFields& fields);

    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const override;

private:
    void update() override;
    void fillMesh(Mesh& mesh, const Rect& area, const Canvas& root) override;
};

} // namespace zel
