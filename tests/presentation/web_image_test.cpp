/*
 * Drives UiWebImage components against a loopback HTTP server and checks what each one shows, what
 * it reports and what the server was asked for. A request runs from the image through the shared
 * UiWebImageCache, which ends with a sprite or without the key, and the tests wait for one of
 * those two states. Each image writes the origin handed to loadDone into one list, so that list
 * gives the order of results across all images of a test. The cache is a singleton, so images of
 * one test affect each other through it, and engine.restart() is used to look at what survives on
 * disk.
 */
#include "zel/platform/graphics/textures/image_codec.h"
#include "zel/platform/graphics/textures/sprite.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/scene/scene_object.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/ui/graphics/image.h"
#include "zel/presentation/images/ui_web_image.h"
#include "zel/presentation/images/ui_web_image_cache.h"
#include "zel/services/log/log_util.h"
#include "zel/services/routines/coroutine_mgr.h"

#include "support/loopback_server.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

#include <thread>

namespace zel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Pictures are told apart by their widths.
class WebImageTest : public testing::Test {
protected:
    // Served pictures are 2 or 3 wide, so a shown width of 1 means that no download is on display.
    static constexpr int kPlaceholder = 1;

    WebImageTest() {
        serve("/two", 2);
        serve("/three", 3);
    }

    // The server answers this path with a real PNG of width by 1 pixels, so the whole decoding
    // path is exercised.
    void serve(std::string path, int width) {
        server.answer(std::move(path), {.body = std::string(asText(encodePng(Bitmap(width, 1))))});
    }

    // The Image gets its sprite before UiWebImage joins it, so there is a placeholder to fall back
    // to. The callback captures the fixture, and all images append to the same list.
    Ref<UiWebImage> addImage() {
        const Ref<SceneObject> object = SceneObject::create();
        object->addComponent<Image>()->sprite(
            Sprite::create(std::make_shared<Texture2D>(kPlaceholder, 1)));
        const Ref<UiWebImage> image = object->addComponent<UiWebImage>();
        image->loadDone = [this](int origin) { reports.push_back(origin); };
        return image;
    }

    // Reads the texture through the scene object and not through the cache, so it proves what is
    // displayed and not just what was loaded.
    static int shownBy(Ref<UiWebImage> image) {
        return image->sceneObject().getComponent<Image>()->sprite()->texture()->width();
    }

    /// Runs frames in real time until the condition holds, and a few more.
    void runUntil(const Delegate<bool()>& condition) {
        // The server answers in real time, so each frame gives it a millisecond. ASSERT_TRUE
        // leaves only this helper: after a failed wait the calling test still goes on.
        ASSERT_TRUE(engine.stepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        }));
        // The cache may reach its state before the images have taken up the result. These frames
        // let them do so before a test reads widths or reports.
        engine.stepFrames(4);
    }

    // A key can be present with a null sprite while its download runs, so this waits for Get and
    // not for Contains.
    void awaitSprite(std::string key) {
        runUntil([&] { return cache().Get(key) != nullptr; });
    }
    // A key that was not requested yet satisfies this as well, so call it after the request.
    void awaitFailure(std::string key) {
        runUntil([&] { return !cache().Contains(key); });
    }

    static UiWebImageCache& cache() { return UiWebImageCache::Instance(); }
    std::string folder() { return engine.host().persistentDataPath + "/iconRes/"; }

    // Declared before the engine and so destroyed after it: the engine has gone by the time the
    // server stops.
    test::LoopbackServer server;
    test::TestEngine engine;
    std::vector<int> reports;
};

TEST_F(WebImageTest, TwoImagesCauseOneRequestAndARestartNone) {
    const Ref<UiWebImage> first = addImage();
    const Ref<UiWebImage> second = addImage();
    first->DownloadImage(server.url("/two"), "a.png");
    second->DownloadImage(server.url("/two"), "a.png");
    awaitSprite("a.png");
    EXPECT_EQ(shownBy(first), 2);
    EXPECT_EQ(shownBy(second), 2);
    // Taking the paths also empties the list, so the check after the restart sees later requests
    // alone.
    EXPECT_THAT(server.takePaths(), ElementsAre("/two"));

    // Memory is gone after this, but the file of the first download remains and the next request
    // is answered from it.
    engine.restart();
    addImage()->DownloadImage(server.url("/two"), "a.png");
    awaitSprite("a.png");
    addImage()->DownloadImage(server.url("/two"), "a.png");
    EXPECT_THAT(server.takePaths(), IsEmpty());
    // The first three reports are 2, for two downloads and one file read. The fourth is 1, for a
    // sprite already in the cache, and it arrives within the call since no frame runs after that
    // request.
    EXPECT_THAT(reports, ElementsAre(2, 2, 2, 1));
}

TEST_F(WebImageTest, AFailedDownloadEndsItsWaitersLeavesNoFileAndCanBeRetried) {
    const Ref<UiWebImage> image = addImage();
    const Ref<UiWebImage> waiter = addImage();
    server.answer("/text", {.body = "no picture"});
    // This is a valid PNG that fails by its size alone: 4097 x 4096 is 16,781,312 pixels, one
    // column more than 4096 x 4096.
    server.answer("/huge", {.body = std::string(asText(encodePng(Bitmap(4097, 4096))))});
    const std::string local = "file://" + engine.host().persistentDataPath + "/local.png";
    files::writeAtomically(local.substr(7), encodePng(Bitmap(2, 1)));

    // Every round uses the same name, so a failure that left its key, its file or the loading flag
    // behind would spoil the next one.
    const auto expectFailure = [&](const std::string& address) {
        SCOPED_TRACE(address);
        image->DownloadImage(address, "a.png");
        waiter->DownloadImage(address, "a.png");
        awaitFailure("a.png");
        EXPECT_THAT(files::namesIn(folder()), IsEmpty());
        EXPECT_FALSE(cache().isLoading);
        EXPECT_EQ(shownBy(image), kPlaceholder);
    };
    for (const std::string& address :
         {server.url("/missing"), server.url("/text"), server.url("/huge"), local}) {
        expectFailure(address);
    }
    server.breakAfter(0);
    expectFailure(server.url("/two"));

    server.recover();
    image->DownloadImage(server.url("/two"), "a.png");
    awaitSprite("a.png");
    // The waiter did not ask again. Its placeholder shows that a failure drops the waiters instead
    // of keeping them for a later success, and the single report shows that failures report
    // nothing.
    EXPECT_EQ(shownBy(waiter), kPlaceholder);
    EXPECT_THAT(reports, ElementsAre(2));
}

TEST_F(WebImageTest, ANameCannotLeadOutOfTheFolder) {
    const Ref<UiWebImage> image = addImage();
    // This file lies one level above the picture folder, where a name that climbs out would read
    // or overwrite it.
    files::writeAtomically(folder() + "../save", asBytes("progress"));
    // The names climb directly, climb through a subfolder, start at the root, or are empty and so
    // name the folder itself. Each is refused within the call, before the cache gets a key for it.
    for (const char* name : {"../save", "a/../../save", "/tmp/a.png", ""}) {
        image->DownloadImage(server.url("/two"), name);
        EXPECT_FALSE(cache().Contains(name));
    }
    engine.stepFrames(4);
    EXPECT_EQ(files::readText(folder() + "../save"), "progress");
    EXPECT_EQ(shownBy(image), kPlaceholder);
}

TEST_F(WebImageTest, FilesAreDecodedInTurnAndNothingStallsTheQueue) {
    for (const char* name : {"a", "b", "c", "d"}) {
        files::writeAtomically(folder() + name, encodePng(Bitmap(2, 1)));
    }
    // The request of a destroyed image is first in the queue. Its file must still be decoded and
    // then make way for "b".
    const Ref<UiWebImage> doomed = addImage();
    doomed->DownloadImage("", "a");
    doomed->sceneObject().destroyImmediate();
    addImage()->DownloadImage("", "b");
    // Two frames are enough for one file but not for both, which shows that decoding goes one at a
    // time.
    engine.stepFrames(2);
    EXPECT_TRUE(cache().Get("a"));
    EXPECT_FALSE(cache().Get("b"));
    awaitSprite("b");

    addImage()->DownloadImage("", "c");
    // The file vanishes after the request was accepted, and the loading flag still has to fall.
    files::remove(folder() + "c");
    engine.stepFrames(2);
    EXPECT_FALSE(cache().isLoading);

    addImage()->DownloadImage("", "d");
    // Throws away the coroutine manager right after the request. A flag left set here would block
    // whatever is asked for next.
    CoroutineMgr::Dispose();
    engine.stepFrames(2);
    EXPECT_FALSE(cache().isLoading);
}

TEST_F(WebImageTest, OnlyTheLatestRequestShowsAndNoneRunsWhileInactive) {
    // The skip message is logged at Info level and counted below, so printing has to be on.
    LogUtil::isPrint() = true;
    const Ref<UiWebImage> image = addImage();
    image->sceneObject().setActive(false);
    // While inactive the requests are only noted. Once active, both pictures are loaded into the
    // cache, but the image shows the later one and logs a single skip for the other.
    image->LoadImage(server.url("/two"));
    image->LoadImage(server.url("/three"));
    engine.stepFrames(5);
    EXPECT_THAT(server.takePaths(), IsEmpty());
    image->sceneObject().setActive(true);
    awaitSprite(server.url("/two"));
    awaitSprite(server.url("/three"));
    EXPECT_EQ(shownBy(image), 3);
    EXPECT_THAT(engine.messages(LogLevel::Info), ElementsAre(testing::HasSubstr("跳过加载")));

    image->sceneObject().setActive(false);
    image->LoadImage(server.url("/three"));
    image->LoadImage(server.url("/two"));
    image->sceneObject().setActive(true);
    // Both pictures are in the cache by now, so one frame is enough for the last request to show.
    engine.step();
    EXPECT_EQ(shownBy(image), 2);

    // DownloadImage files the picture under the given name, LoadImage under the address. "a" and
    // "b" are therefore new keys, and the placeholder returns at once while they load.
    image->DownloadImage(server.url("/two"), "a");
    image->DownloadImage(server.url("/three"), "b");
    EXPECT_EQ(shownBy(image), kPlaceholder);
    awaitSprite("a");
    awaitSprite("b");
    EXPECT_EQ(shownBy(image), 3);
    // One report for each round of two requests: 2 for the fresh /three, 1 for the cached /two, 2
    // for the fresh "b". Superseded requests report nothing.
    EXPECT_THAT(reports, ElementsAre(2, 1, 2));
}

TEST_F(WebImageTest, APictureShownBeforeTheStartDoesNotBecomeThePlaceholder) {
    cache().Set("known", Sprite::create(std::make_shared<Texture2D>(5, 1)));
    const Ref<UiWebImage> image = addImage();
    // The request comes before the component's first frame. Had the start taken the sprite on
    // display as its placeholder, the failing request below would show width 5 instead of 1.
    image->LoadImage("known");
    engine.step();
    EXPECT_EQ(shownBy(image), 5);
    image->LoadImage(server.url("/missing"));
    EXPECT_EQ(shownBy(image), kPlaceholder);
}

TEST_F(WebImageTest, TheMarkOfADownloadIsNoCacheHit) {
    const std::string address = server.url("/two");
    // A null sprite is how the cache marks a running download. Taking it for a hit would show
    // nothing, so the image has to load the picture all the same.
    cache().Set(address, nullptr);
    const Ref<UiWebImage> image = addImage();
    image->LoadImage(address);
    awaitSprite(address);
    EXPECT_EQ(shownBy(image), 2);
    EXPECT_THAT(reports, ElementsAre(UiWebImage::kFresh));
}

} // namespace
} // namespace zel
