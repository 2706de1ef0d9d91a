/*
 * Loads pictures for an `Image` along two paths. `LoadImage` runs `fetch`, which decodes the
 * response in memory and caches it by address; `DownloadImage` runs the static `download`, which
 * goes through a file and caches it by name. A routine can outlast the request that started it, so
 * it carries its own address, and `show` and `showPlaceholder` do nothing once `m_loadUrl` has
 * moved on. Downloads also meet in the cache, through the marks on names and the `isLoading` flag.
 */
#include "zel/presentation/images/ui_web_image.h"

#include "zel/platform/engine/host.h"
#include "zel/platform/graphics/textures/image_codec.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/net/web_request.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/presentation/images/ui_web_image_cache.h"
#include "zel/services/log/log_util.h"
#include "zel/services/routines/coroutine_mgr.h"

namespace zel {
namespace {

constexpr int kDownloadTimeoutSeconds = 10;

/// No picture that fits a texture needs a longer file.
constexpr std::int64_t kMostFileBytes = std::int64_t{kMaxDecodedPixels} * 5;

/// What one download holds in the cache, given back however its routine ends: other routines wait
/// on both the mark and the turn to decode.
class CacheClaims {
public:
    explicit CacheClaims(std::string name) : m_name(std::move(name)) {}
    CacheClaims(const CacheClaims&) = delete;
    CacheClaims& operator=(const CacheClaims&) = delete;

    // `clearMark` erases only a key without a sprite, so a picture stored before the routine ends
    // survives this, while a failed download lets the waiting routines go on.
    ~CacheClaims() {
        if (m_hasMark) {
            m_cache.clearMark(m_name);
        }
        if (m_isDecoding) {
            m_cache.isLoading = false;
        }
    }

    void markAsDownloading() {
        m_cache.Set(m_name, nullptr);
        m_hasMark = true;
    }

    void beginDecoding() { m_isDecoding = true; }

private:
    UiWebImageCache& m_cache = UiWebImageCache::Instance();
    std::string m_name;
    bool m_hasMark = false;
    bool m_isDecoding = false;
};

/// Null when the bytes are no picture, or too large a one.
std::shared_ptr<Sprite> decodeSprite(ByteView file) {
    auto texture = std::make_shared<Texture2D>(1, 1);
    return texture->loadImage(file) ? Sprite::create(std::move(texture), Vector2(0.0F)) : nullptr;
}

/// A file that gives no picture is removed, so that the next request downloads it again.
std::shared_ptr<Sprite> decodeOrDiscard(const std::string& path) {
    std::shared_ptr<Sprite> picture;
    runGuarded([&] { picture = decodeSprite(files::read(path)); });
    if (!picture) {
        files::remove(path);
    }
    return picture;
}

Task<bool> downloadFile(std::string address, std::string path) {
    const WebRequest request({.url = address,
                              .timeoutSeconds = kDownloadTimeoutSeconds,
                              .targetFile = path,
                              .maxBytes = kMostFileBytes});
    co_await request.completion();
    co_return request.succeeded();
}

/// False when the other routine's download came to nothing.
Task<bool> awaitOtherDownload(std::string name) {
    const UiWebImageCache& cache = UiWebImageCache::Instance();
    // A mark ends in one of two ways: a sprite replaces it and the key is still there, or it is
    // erased and `Contains` gives false.
    while (cache.isMarked(name)) {
        co_await nextFrame();
    }
    co_return cache.Contains(name);
}

Routine takeDecodingTurn() {
    UiWebImageCache& cache = UiWebImageCache::Instance();
    while (cache.isLoading) {
        co_await nextFrame();
    }
    // No wait lies between the last test and this line, so two routines woken in the same frame
    // cannot both take the turn here.
    cache.isLoading = true;
}

} // namespace

void UiWebImage::LoadImage(std::string_view address) {
    beginRequest(address);
    m_fetches.start(fetch(m_loadUrl));
}

void UiWebImage::DownloadImage(std::string_view address, std::string_view name) {
    beginRequest(address);
    // This ends the fetches and the component's own routines. A download that has already started
    // belongs to `CoroutineMgr` and goes on to fill the cache.
    m_fetches.stopAll();
    stopAllRoutines();
    CoroutineMgr::Instance().startRoutine(download(this, m_loadUrl, std::string(name)));
}

Routine UiWebImage::fetch(std::string address) {
    while (!sceneObject().activeInHierarchy()) {
        co_await nextFrame();
    }
    showPlaceholder(address);
    if (const std::shared_ptr<Sprite> cached = UiWebImageCache::Instance().Get(address)) {
        show(address, cached, kFromCache);
        co_return;
    }
    const WebRequest request({.url = address, .maxBytes = kMostFileBytes});
    co_await request.completion();
    const std::shared_ptr<Sprite> picture =
        request.succeeded() ? decodeSprite(request.data()) : nullptr;
    if (!picture) {
        co_return;
    }
    m_texture = picture->texture();
    UiWebImageCache::Instance().Set(address, picture);
    if (address == m_loadUrl) {
        show(address, picture, kFresh);
    } else {
        LogUtil::Log("跳过加载");
    }
}

Routine UiWebImage::download(Ref<UiWebImage> image, std::string address, std::string name) {
    // The image may be destroyed during any wait, so the reference is tested again after waiting
    // and before it is used.
    while (image && !image->sceneObject().activeInHierarchy()) {
        co_await nextFrame();
    }
    if (!image) {
        co_return;
    }
    UiWebImageCache& cache = UiWebImageCache::Instance();
    if (const std::shared_ptr<Sprite> cached = cache.Get(name)) {
        image->show(address, cached, kFromCache);
        co_return;
    }
    if (!paths::staysInside(name)) {
        LogUtil::LogWarning("The picture's name leads outside its folder: {0}", name);
        image->showPlaceholder(address);
        co_return;
    }

    const std::string path = Host::current().persistentDataPath + "/iconRes/" + name;
    // Holds nothing yet. Its destructor gives back what is claimed below on every way out, early
    // returns included.
    CacheClaims claims(name);
    if (cache.isMarked(name)) {
        if (!co_await awaitOtherDownload(name)) {
            co_return;
        }
    } else {
        if (!files::exists(path)) {
            // The mark goes in before the download's first wait, so a second request for the name
            // finds it and waits instead of writing the same file.
            claims.markAsDownloading();
            image->showPlaceholder(address);
            if (!co_await downloadFile(address, path)) {
                co_return;
            }
        }
        co_await takeDecodingTurn();
    }
    claims.beginDecoding();
    co_await nextFrame();

    if (const std::shared_ptr<Sprite> picture = decodeOrDiscard(path)) {
        // Cached even if the image is gone, since this also replaces the mark and lets the
        // routines waiting for the name go on.
        cache.Set(name, picture);
        if (image) {
            image->show(address, picture, kFresh);
        }
    }
    co_await nextFrame(); // A frame of rest before the next file's turn.
}

void UiWebImage::beginRequest(std::string_view address) {
    rememberPlaceholder(); // A request may come before `start`, and replace the sprite at once.
    m_loadUrl = address;
}

void UiWebImage::rememberPlaceholder() {
    // A flag rather than a null test, because an image without a sprite has null as its
    // placeholder.
    if (!m_knowsBaseSprite) {
        m_baseSprite = sceneObject().getComponent<Image>()->sprite();
        m_knowsBaseSprite = true;
    }
}

void UiWebImage::showPlaceholder(std::string_view address) {
    if (address == m_loadUrl) {
        sceneObject().getComponent<Image>()->sprite(m_baseSprite);
    }
}

void UiWebImage::show(std::string_view address, std::shared_ptr<Sprite> picture, int origin) {
    if (address != m_loadUrl) {
        return;
    }
    sceneObject().getComponent<Image>()->sprite(std::move(picture));
    if (loadDone) {
        // Set before the call, so that the handler can already read it. Without a handler it keeps
        // its old value.
        callBackType = origin;
        loadDone(origin);
    }
}

} // namespace zel
