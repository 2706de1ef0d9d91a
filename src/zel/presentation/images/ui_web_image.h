#pragma once

#include "zel/base/delegate.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/scene/component.h"

namespace zel {

/// Shows a PNG or JPEG picture from an http or https address in the `Image` on its object. The
/// image's own sprite is the placeholder, which stays when the picture cannot be had.
///
/// A request waits until the object is active. Every request fills `UiWebImageCache`, but only the
/// latest is shown.
class UiWebImage final : public Component {
public:
    // What `loadDone` is told.
    static constexpr int kFromCache = 1;
    static constexpr int kFresh = 2;

    /// Keeps the picture in memory only.
    void LoadImage(std::string_view address);

    /// Keeps the picture between runs, as the file `name` in the persistent "iconRes" folder; a
    /// name that leads out of that folder is refused. It ends the image's `LoadImage` requests.
    void DownloadImage(std::string_view address, std::string_view name);

    [[nodiscard]] const std::string& loadUrl() const { return m_loadUrl; }

    /// The last one that `LoadImage` fetched.
    [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const { return m_texture; }

    Action<int> loadDone;
    int callBackType = 0; ///< What `loadDone` was last told.

private:
    void start() override { rememberPlaceholder(); }

    Routine fetch(std::string address);

    /// Not a member routine: other images may be waiting for it when this one is destroyed.
    static Routine download(Ref<UiWebImage> image, std::string address, std::string name);

    void beginRequest(std::string_view address);
    void rememberPlaceholder();

    // These do nothing unless the address is that of the latest request.
    void showPlaceholder(std::string_view address);
    void show(std::string_view address, std::shared_ptr<Sprite> picture, int origin);

    std::string m_loadUrl;
    std::shared_ptr<Sprite> m_baseSprite;
    bool m_knowsBaseSprite = false;
    std::shared_ptr<Texture2D> m_texture;
    RoutineHost m_fetches; ///< Unlike the component's own routines, these run while it is inactive.
};

} // namespace zel
