/*
 * Checks the file helpers against real files in the engine's test folder and the download helpers
 * against a loopback server. Most tests lay out a small tree, call the helper and compare what is
 * left on disk. Downloads are routines: run() steps the engine until they finish, and their
 * callbacks leave a trace in calls.
 */
#include "zel/services/files/file_utils.h"

#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/routines/tasks.h"
#include "zel/platform/storage/files.h"
#include "zel/services/ciphers/c_enc.h"
#include "zel/services/files/crc_util.h"

#include "support/loopback_server.h"
#include "support/network_steps.h"
#include "support/test_engine.h"
#include "support/test_product.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

class FileUtilsTest : public testing::Test {
protected:
    std::string path(std::string_view name) const { return engine.folder().path(name); }

    void make(std::initializer_list<std::string_view> names) const {
        for (const std::string_view name : names) {
            // Each file holds its own name, so a copied file's content tells where it came from.
            engine.folder().write(name, name);
        }
    }

    /// Everything below a folder.
    std::vector<std::string> tree(std::string_view folder) const {
        std::vector<std::string> names;
        // The iterator does not descend into directory symlinks, so a link shows up as a single
        // entry. Its order is unspecified, hence the unordered matchers.
        for (const auto& entry : fs::recursive_directory_iterator(path(folder))) {
            names.push_back(entry.path().lexically_relative(path(folder)));
        }
        return names;
    }

    void run(Routine routine) {
        const RoutineHandle running = detach(std::move(routine));
        EXPECT_TRUE(test::stepNetworkUntil(engine, [&] { return !running; }));
    }

    test::TestEngine engine;
    std::vector<std::string> calls;
    const Action<> onFailure = [this] { calls.emplace_back("failed"); };
};

TEST_F(FileUtilsTest, WritesSizes) {
    // Sizes below 1024, negative ones included, stay in bytes. 1048575 is still KB and rounds up
    // to 1024.00, and MB is the largest unit: 5'000'000'000 / 1048576 = 4768.37.
    const std::pair<std::int64_t, const char*> cases[] = {
        {-5, "-5B"},         {1023, "1023B"},
        {1024, "1.00KB"},    {1048575, "1024.00KB"},
        {1048576, "1.00MB"}, {5'000'000'000, "4768.37MB"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(FileUtils::ToNetSize(bytes), text);
    }
}

TEST_F(FileUtilsTest, ReadsFilesAndLogsMissingOnes) {
    EXPECT_EQ(FileUtils::DataParentPath(), engine.folder().path() + '/');
    // The byte order mark stays part of the text.
    EXPECT_EQ(FileUtils::GetStringFromFile(engine.folder().write("a", "\xEF\xBB\xBFx")),
              "\xEF\xBB\xBFx");
    EXPECT_EQ(CrcUtil::Crc32File(engine.folder().write("a", "123456789")), 0xCBF43926);
    EXPECT_EQ(CrcUtil::Crc32("123456789"), 0xCBF43926);

    EXPECT_FALSE(FileUtils::GetBytesFromFile("/none"));
    EXPECT_EQ(CrcUtil::Crc32File("/none"), 0);
    // A missing file reads as empty text here and adds no info message, unlike the two calls
    // above.
    EXPECT_EQ(FileUtils::ReadFileEnc("/none"), "");
    EXPECT_THAT(engine.messages(LogLevel::Info),
                ElementsAre("GetBytesFromFile file not exists:/none",
                            "Crc32File lua file not exists:/none"));
}

TEST_F(FileUtilsTest, ScramblesFilesWithTheCurrentKey) {
    // Before the settings and key are in place the text lands on disk unchanged; afterwards only
    // ReadFileEnc gives it back.
    FileUtils::WriteFileEnc(path("a"), "塔防");
    EXPECT_EQ(files::readText(path("a")), "塔防");
    test::installProductSettings();
    CEnc::SetKey("key");
    FileUtils::WriteFileEnc(path("a"), "塔防");
    EXPECT_NE(files::readText(path("a")), "塔防");
    EXPECT_EQ(FileUtils::ReadFileEnc(path("a")), "塔防");
}

TEST_F(FileUtilsTest, CopiesTrees) {
    make({"s/a/b/[1].png", "s/a/c/x.txt", "s/top.txt", "all/top.txt"});
    // The pattern is a wildcard, not a regular expression: the brackets are literal, ? stands for
    // the 1 and * for "pn". Only folders leading to a match are created, so a/c is absent, and the
    // result counts copied files.
    EXPECT_EQ(FileUtils::CopyPath(path("s"), path("some/"), "[?].*g"), 1);
    EXPECT_THAT(tree("some"), UnorderedElementsAre("a", "a/b", "a/b/[1].png"));
    EXPECT_THROW(FileUtils::CopyPath(path("none"), path("some/"), "*"), IoError);

    // A missing source is ignored here, whereas CopyPath throws. An existing target file is
    // overwritten.
    FileUtils::CopyFolder(path("none"), path("all"));
    FileUtils::CopyFolder(path("s"), path("all"));
    EXPECT_THAT(tree("all"), testing::UnorderedElementsAreArray(tree("s")));
    EXPECT_EQ(files::readText(path("all/top.txt")), "s/top.txt");
    EXPECT_THAT([&] { FileUtils::CopyFolder(path("s"), path("s/top.txt/x")); },
                testing::ThrowsMessage<IoError>(StartsWith("创建目标目录失败：")));
}

TEST_F(FileUtilsTest, DeletesWithoutFollowingLinks) {
    make({"x/x/1", "x/a/x", "x/a/X", "x/b.log", "x/g", "x/a/c.log", "outside/x", "outside/y"});
    FileUtils::CreateDic(path("x/empty/deep"));
    FileUtils::CreateDic(path("outside/empty"));
    fs::create_directory_symlink(path("outside"), path("x/link"));

    // Matching by name is case-sensitive, reaches into subfolders and takes files and folders
    // alike, but spares the root, itself called x. The suffix delete stays at the top level, so
    // a/c.log survives. The last call returns false because x is not empty.
    FileUtils::FindAndDelPath(path("x"), "x");
    FileUtils::DeleteFilesEndWithName(path("x"), ".log");
    EXPECT_FALSE(FileUtils::DeleteEmptyDic(path("x")));
    EXPECT_THAT(tree("x"), UnorderedElementsAre("a", "a/X", "a/c.log", "g", "link"));

    FileUtils::DeleteDic(path("x"));
    EXPECT_TRUE(FileUtils::isEmptyDic(path("x")) && fs::exists(path("x")));
    fs::create_directory_symlink(path("outside"), path("x/link"));
    // The link itself is now the root, twice with a trailing slash, which makes the system resolve
    // it. The link must be gone at the end, or x could not be removed as empty, while its target
    // keeps every entry.
    FileUtils::FindAndDelPath(path("x/link"), "x");
    FileUtils::DeleteFilesEndWithName(path("x/link"), "y");
    FileUtils::DeleteEmptyDic(path("x/link"));
    FileUtils::DeleteDic(path("x/link/"));
    FileUtils::DeleteDic(path("x/link/"), true);
    FileUtils::DeleteEmptyDic(path("x"));
    EXPECT_FALSE(fs::exists(path("x")));
    EXPECT_THAT(tree("outside"), UnorderedElementsAre("x", "y", "empty"));
}

TEST_F(FileUtilsTest, FetchesDataAndText) {
    test::LoopbackServer server;
    server.answer("/full", {.body = "body"});
    server.answer("/empty", {});
    const FileUtils::DataHandler onData = [&](const std::string&, const Bytes& data) {
        calls.emplace_back(asText(data));
    };
    const FileUtils::TextHandler onText = [&](const std::string& text) { calls.push_back(text); };

    for (const char* const name : {"/full", "/empty", "/none"}) {
        run(FileUtils::onloadData(server.url(name), onData, onFailure));
        run(FileUtils::onloadData(server.url(name), onText, onFailure));
        // The int callback must stay silent in all three cases.
        run(FileUtils::onloadData(server.url(name), [](int) { FAIL(); }, onData, onFailure));
        // An empty body counts as a failure, just like the 404.
        EXPECT_EQ(std::exchange(calls, {}),
                  std::vector<std::string>(3, name[1] == 'f' ? "body" : "failed"));
    }
    // Three requests hit /none but only two errors are logged, and the empty body logs none.
    EXPECT_THAT(engine.errors(),
                ElementsAre("onloadData path:" + server.url("/none") + ",msg:HTTP status 404",
                            "HTTP status 404"));
}

TEST_F(FileUtilsTest, ABadImageIsDeletedOnlyInsideThePersistentFolder) {
    // None of these files is an image. Only persistent/icons/bad truly lies in the persistent
    // folder: persistent-not merely shares its prefix, and the others leave it through ".." or a
    // link. A plain comparison of path prefixes would delete too much.
    make({"persistent/icons/bad", "persistent-not/a", "data/b", "data/c"});
    fs::create_directory_symlink(path("data"), path("persistent/link"));
    FileUtils::SaveTextureToFile(Texture2D(3, 2), path("persistent/good.png"));

    const FileUtils::ImageHandler onImage = [&](const std::string&, const auto& image) {
        calls.push_back(std::to_string(image->width()));
    };
    for (const char* const name :
         {"persistent/good.png", "persistent/icons/bad", "persistent-not/a", "persistent/../data/b",
          "persistent/link/c"}) {
        run(FileUtils::onloadImage(path(name), onImage, onFailure));
        EXPECT_EQ(fs::exists(path(name)), !std::string_view(name).ends_with("bad")) << name;
    }
    EXPECT_THAT(calls, ElementsAre("3", "failed", "failed", "failed", "failed"));
}

} // namespace
} // namespace zel
