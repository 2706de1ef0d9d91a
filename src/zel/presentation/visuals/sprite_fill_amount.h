#pragma once

#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

namespace zel {

class SavedFields;

/// A bar: it keeps the width of its object's `SpriteRenderer` in step with a fraction, once a
/// frame. The renderer must be sliced for its width to show.
class SpriteFillAmount final : public Component {
public:
    void savedFields(SavedFields& fields);

    float fillAmount = 1.0F;
    float originalWidth = 1.0F;         ///< The width of a full bar.
    Ref<SpriteRenderer> spriteRenderer; ///< Taken in `awake`.

protected:
    void awake() override;

private:
    void update() override;

    float m_fillAmount = 1.0F; ///< The fraction that shows.
};

} // namespace zel
