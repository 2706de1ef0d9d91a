/*
 * Fetches data, text or images through a web request and hands the result to callbacks. The public
 * functions differ only in the two steps they pack into a `Fetch`: what to do with an error text,
 * and how to deliver a reply. The shared coroutine awaits the request, runs one of these steps and
 * calls the failure callback when nothing of use came.
 */
#include "zel/base/format.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/net/web_request.h"
#include "zel/platform/routines/routine.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/folders.h"
#include "zel/platform/storage/paths.h"
#include "zel/services/files/file_utils.h"

namespace zel {
namespace {

/// What sets one of the fetching routines apart.
struct Fetch {
    /// Gets the error text of a failed request, before the failure callback runs.
    Action<const std::string&> onError;

    /// Hands over what a successful request brought. False when that is nothing of use.
    Delegate<bool(const WebRequest&)> deliver;
};

// The parameters are taken by value because the coroutine outlives the call that made it. A failed
// request ends the routine at once, whereas a completed one, even with a useless reply, still
// waits for the end of the frame.
Routine fetch(std::string path, Fetch steps, Action<> onFailure) {
    {
        // The inner block destroys the request before that wait, so the reply is not held any
        // longer than `deliver` needs it.
        const WebRequest request({.url = std::move(path), .allowsLocalFiles = true});
        co_await request.completion();
        if (!request.succeeded()) {
            steps.onError(request.error());
            onFailure();
            co_return;
        }
        // A refused reply skips `onError`, so any clean-up or logging for it has to happen inside
        // `deliver`.
        if (!steps.deliver(request)) {
            onFailure();
        }
    }
    co_await endOfFrame();
}

// An empty reply never reaches the handler; the false result then leads to the failure callback
// instead.
Delegate<bool(const WebRequest&)> deliverData(std::string path, FileUtils::DataHandler handler) {
    return [path = std::move(path), handler = std::move(handler)](const WebRequest& request) {
        if (!request.data().empty()) {
            handler(path, request.data());
        }
        return !request.data().empty();
    };
}

/// The address may come from a server, so it must not be able to name just any file.
void deleteIfDownloaded(std::string_view path) {
    if (folders::contains(Host::current().persistentDataPath, paths::folder(path))) {
        files::remove(path);
    }
}

} // namespace

Routine FileUtils::onloadData(std::string path, DataHandler handler, Action<> onFailure) {
    const auto logError = [path](const std::string& error) {
        EngineLog::error(formatText("onloadData path:{0},msg:{1}", path, error));
    };
    // The path is copied, not moved: the order in which arguments are built is unspecified, and a
    // move could leave `deliverData` with an emptied string.
    return fetch(path, {logError, deliverData(path, std::move(handler))}, std::move(onFailure));
}

Routine FileUtils::onloadData(std::string path, TextHandler handler, Action<> onFailure) {
    const auto deliverText = [handler = std::move(handler)](const WebRequest& request) {
        const std::string text = request.text();
        if (!text.empty()) {
            handler(text);
        }
        return !text.empty();
    };
    return fetch(std::move(path), {nullptr, deliverText}, std::move(onFailure));
}

Routine FileUtils::onloadData(std::string path, Action<int> /*onProgress*/, DataHandler handler,
                              Action<> onFailure) {
    // Here the log gets the bare error text, without the path.
    return fetch(path, {&EngineLog::error, deliverData(path, std::move(handler))},
                 std::move(onFailure));
}

Routine FileUtils::onloadImage(std::string path, ImageHandler handler, Action<> onFailure) {
    // Both steps capture their own copy of the path, which is why the last line may move the
    // original into the request.
    const auto deleteAndLog = [path](const std::string& error) {
        deleteIfDownloaded(path);
        EngineLog::error(error);
    };
    const auto deliverImage = [path, handler = std::move(handler)](const WebRequest& request) {
        const auto image = std::make_shared<Texture2D>(1, 1);
        if (!image->loadImage(request.data())) {
            // The deletion comes before `fetch` runs the failure callback, so a retry started
            // there does not find the damaged file again.
            deleteIfDownloaded(path);
            return false;
        }
        handler(path, image);
        return true;
    };
    return fetch(std::move(path), {deleteAndLog, deliverImage}, std::move(onFailure));
}

} // namespace zel
