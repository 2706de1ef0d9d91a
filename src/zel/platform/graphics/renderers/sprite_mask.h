#pragma once

#include "zel/platform/graphics/drawing/draw_list.h"
#include "zel/platform/scene/component.h"

#include <memory>

namespace zel {

class SavedFields;

/// An unseen sprite that cuts the sprite renderers which ask for it (`maskInteraction`): those of
/// its own sorting group, or without one those that have none either.
class SpriteMask final : public Component {
public:
    /// Adds the shapes of all masks that reach the object to the list.
    [[nodiscard]] static Masking addShapesOver(const Transform& object, MaskInteraction interaction,
                                               DrawList& list);

    void savedFields(SavedFields& fields);

    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2F; ///< Pixels of lower alpha lie outside the mask.

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace zel
