/*
 * Makes the text and UI types known to the given type registry in one call. Font is registered as
 * a decoder for three font file extensions, while the rest are registered as components: the world
 * label, the canvas and its helpers, graphics, controls and layout groups. Nothing here discovers
 * types by itself, so a new component of this kind needs a line of its own.
 */
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/text/font.h"
#include "zel/platform/text/world_label.h"
#include "zel/platform/ui/canvas.h"
#include "zel/platform/ui/canvas_group.h"
#include "zel/platform/ui/canvas_scaler.h"
#include "zel/platform/ui/controls/button.h"
#include "zel/platform/ui/controls/input_field.h"
#include "zel/platform/ui/controls/scroll_rect.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/graphics/outline.h"
#include "zel/platform/ui/graphics/raw_image.h"
#include "zel/platform/ui/graphics/text.h"
#include "zel/platform/ui/layout/grid_layout_group.h"
#include "zel/platform/ui/layout/line_layout_group.h"
#include "zel/platform/ui/mask.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {

void registerUiTypes(TypeRegistry& types) {
    // The decoding function is a template argument, so it is fixed at compile time and shared by
    // the three extensions.
    types.addDecoder<Font, &Font::decode>({".ttf", ".otf", ".ttc"});
    types.addComponent<WorldLabel>();

    types.addComponent<RectTransform>();
    types.addComponent<Canvas>();
    types.addComponent<CanvasScaler>();
    types.addComponent<CanvasGroup>();
    types.addComponent<Mask>();

    types.addComponent<Image>();
    types.addComponent<RawImage>();
    types.addComponent<Text>();
    types.addComponent<Shadow>();
    types.addComponent<Outline>();

    types.addComponent<Button>();
    types.addComponent<InputField>();
    types.addComponent<ScrollRect>();

    types.addComponent<HorizontalLayoutGroup>();
    types.addComponent<VerticalLayoutGroup>();
    types.addComponent<GridLayoutGroup>();
}

} // namespace zel
