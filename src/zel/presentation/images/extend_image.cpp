#include "zel/presentation/images/extend_image.h"

#include "zel/platform/engine/engine_log.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/platform/ui/rect_transform.h"

namespace zel {

// Resizes an image to its sprite's size divided by the image's pixels per unit: 200 by 100 pixels
// at 2 per unit give 100 by 50. An image that shows no sprite is left as it is.
void ExtendImage::SetImgNativeSize(Ref<Image> image) {
    if (image->type() == ImageType::Sliced) {
        EngineLog::error("图片已使用九宫格拉伸，无法使用SetNativeSize设置为原始大小：" +
                         image->name());
        return;
    }
    if (const std::shared_ptr<Sprite>& sprite = image->shownSprite()) {
        RectTransform& rectangle = image->rectTransform();
        // `sizeDelta` is the size itself only while the anchors coincide, so they are joined
        // first.
        rectangle.anchorMax(rectangle.anchorMin());
        rectangle.sizeDelta(sprite->rect().size() / image->pixelsPerUnit());
        image->setAllDirty();
    }
}

} // namespace zel
