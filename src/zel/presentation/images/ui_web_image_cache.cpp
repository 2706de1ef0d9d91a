/*
 * Keeps one shared map of pictures, in which a key with a null sprite means a download in
 * progress. `Set` writes marks and pictures alike; `clearMark` erases only marks.
 */
#include "zel/presentation/images/ui_web_image_cache.h"

#include "zel/platform/engine/engine_local.h"

namespace zel {
namespace {

EngineLocal<UiWebImageCache> instance;

} // namespace

UiWebImageCache& UiWebImageCache::Instance() {
    return *instance;
}

std::shared_ptr<Sprite> UiWebImageCache::Get(std::string_view key) const {
    return m_cache.valueOr(key);
}

void UiWebImageCache::Set(std::string_view key, std::shared_ptr<Sprite> sprite) {
    m_cache.set(key, std::move(sprite));
}

void UiWebImageCache::clearMark(std::string_view key) {
    if (isMarked(key)) {
        m_cache.erase(key);
    }
}

} // namespace zel
