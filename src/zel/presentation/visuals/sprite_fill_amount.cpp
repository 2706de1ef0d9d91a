#include "zel/presentation/visuals/sprite_fill_amount.h"

#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {

void SpriteFillAmount::savedFields(SavedFields& fields) {
    fields("fillAmount", fillAmount);
    fields("originalWidth", originalWidth);
}

void SpriteFillAmount::awake() {
    spriteRenderer = sceneObject().getComponent<SpriteRenderer>();
}

void SpriteFillAmount::update() {
    if (fillAmount != m_fillAmount) {
        m_fillAmount = fillAmount;
        spriteRenderer->size.x = fillAmount * originalWidth;
    }
}

} // namespace zel
