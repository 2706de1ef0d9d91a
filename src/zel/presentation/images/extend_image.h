#pragma once

#include "zel/base/ref.h"
#include "zel/platform/ui/fwd.h"

namespace zel {

/// Conveniences on images.
class ExtendImage {
public:
    /// Collapses the anchors and gives the image the size of the sprite that it shows. A sliced
    /// image is refused with an error in the log.
    static void SetImgNativeSize(Ref<Image> image);
};

} // namespace zel
