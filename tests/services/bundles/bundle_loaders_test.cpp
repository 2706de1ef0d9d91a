/*
 * Drives the two bundle loaders through their states against a two-entry archive built in memory.
 * A load is started, the engine is stepped, and UpdateState is polled for the outcome. Callbacks
 * append to a shared list, so the tests can check both what was reported and in what order.
 * Messages in the engine's log are compared whole, which makes their wording part of what is
 * tested.
 */
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/packages/asset_bundle.h"
#include "zel/platform/routines/tasks.h"
#include "zel/services/bundles/ab_asset_loader.h"
#include "zel/services/bundles/ab_loader.h"

#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel::test {

/// An asset with one sub-asset, "page".
class Booklet final : public Asset {
public:
    // Ignores its input, which lets the fixture's archive store b.booklet with no content.
    static std::shared_ptr<Booklet> decode(const AssetFile&) { return std::make_shared<Booklet>(); }
    std::vector<std::shared_ptr<Asset>> subAssets() const override { return {m_page}; }

private:
    std::shared_ptr<Asset> m_page = std::make_shared<TextAsset>(Bytes(), "page");
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BundleLoadersTest : public testing::Test {
protected:
    BundleLoadersTest() {
        // Members are constructed before this body runs, so the engine already exists when the
        // registry is asked for.
        TypeRegistry::current().addDecoder<Booklet, &Booklet::decode>({".booklet"});
    }

    std::string fileWithBundleAt(std::size_t offset) const {
        return engine.folder().write("file",
                                     std::string(offset, '#') + std::string(asText(archive)));
    }

    TestEngine engine;
    Bytes archive =
        BundleArchive::write({{{"a.txt", toBytes(std::string(999, 'a'))}, {"b.booklet", {}}}});
    std::vector<std::string> calls;
};

// Flips the top bit of one byte at a time. Either an Error is raised or a.txt still reads as its
// 999 letters; wrong text or an exception of another type fails the test.
TEST_F(BundleLoadersTest, ADamagedArchiveIsRefusedOrReadsAsItWas) {
    for (std::size_t index = 0; index < archive.size(); ++index) {
        Bytes damaged = archive;
        damaged[index] ^= 0x80U;
        try {
            EXPECT_EQ(asText(BundleArchive(damaged).read("a.txt")), std::string(999, 'a'));
        } catch (const Error&) {
            continue;
        }
    }
    EXPECT_THROW(BundleArchive(Bytes(archive.begin(), archive.end() - 30)), FormatError);
}

TEST_F(BundleLoadersTest, OpensABundleBehindThirtyTwoBytes) {
    ABLoader loader(
        "art", fileWithBundleAt(32), [&](bool ok) { calls.emplace_back(ok ? "ok" : "failed"); },
        [&](float progress) { calls.emplace_back(progress < 1.0F ? "loading" : "full"); });
    EXPECT_EQ(loader.UpdateState(), ABLoaderState::Ready);
    loader.StartLoadAsync();
    EXPECT_EQ(loader.UpdateState(), ABLoaderState::Loading);
    engine.step();
    EXPECT_EQ(loader.UpdateState(), ABLoaderState::Complete);
    // Up to Complete only progress below 1 has been reported. The full progress and the result
    // wait for CallFinish, in that order.
    EXPECT_THAT(calls, ElementsAre("loading"));
    loader.CallFinish();
    EXPECT_THAT(calls, ElementsAre("loading", "full", "ok"));
    EXPECT_THAT(loader.GetAllAssetNames(), ElementsAre("a.txt", "b.booklet"));

    ABLoader waiting("art", loader.resPath);
    detach(waiting.StartLoadSync());
    engine.stepFrames(2);
    // The synchronous path leaves state at Ready even once the bundle is there, so bundle() is
    // what tells that the load is done.
    EXPECT_TRUE(waiting.bundle());
    EXPECT_EQ(waiting.state, ABLoaderState::Ready);
}

TEST_F(BundleLoadersTest, FailsOnceForABundleAtAnotherOffset) {
    // The archive is found 32 bytes in, so 0 places it too early and 33 one byte too late.
    for (const std::size_t offset : {0U, 33U}) {
        int failures = 0;
        // A success would add 9 and so cannot pass for the one failure expected. Polling twice
        // below shows that a failed loader does not call back again.
        ABLoader loader("art", fileWithBundleAt(offset), [&](bool ok) { failures += ok ? 9 : 1; });
        engine.clearLog();
        loader.StartLoadAsync();
        engine.step();
        EXPECT_EQ(loader.UpdateState(), ABLoaderState::Fail);
        EXPECT_EQ(loader.UpdateState(), ABLoaderState::Fail);
        EXPECT_EQ(failures, 1);
        EXPECT_THAT(engine.errors(), ElementsAre("AssetBundle = art"));
    }
}

TEST_F(BundleLoadersTest, APlainLoadAfterASubAssetLoadGivesTheMainAsset) {
    ABAssetLoader loader("b.booklet", AssetBundle::loadFromMemory(archive, std::nullopt),
                         [&](const auto& asset) { calls.push_back(asset ? asset->name() : "-"); });
    const auto finish = [&] {
        engine.step();
        return loader.UpdateState();
    };
    // The name "page" must not outlive this load: if it did, the plain load after it would give
    // the page again instead of "b".
    loader.LoadSubAssetAsync<Asset>("page");
    EXPECT_EQ(loader.UpdateState(), AssetLoaderState::Ready);
    EXPECT_EQ(finish(), AssetLoaderState::Complete);
    loader.LoadAssetAsync<Asset>();
    EXPECT_EQ(finish(), AssetLoaderState::Complete);
    loader.LoadSubAssetAsync<Asset>("cover");
    EXPECT_EQ(finish(), AssetLoaderState::Fail);
    EXPECT_THAT(calls, ElementsAre("page", "b", "-"));
    EXPECT_THAT(engine.errors(), ElementsAre("Asset = b.booklet 加载失败"));
}

TEST_F(BundleLoadersTest, SynchronousLoadsTellMissingFromFailed) {
    ABAssetLoader loader("none", AssetBundle::loadFromMemory(archive, std::nullopt), nullptr);
    // A path that the bundle lacks gives null but still ends in Complete with nothing logged.
    EXPECT_FALSE(loader.LoadAsset<TextAsset>());
    EXPECT_EQ(loader.state, AssetLoaderState::Complete);
    EXPECT_THAT(engine.errors(), IsEmpty());

    loader.assetPath = "a.txt";
    EXPECT_TRUE(loader.LoadSubAsset<TextAsset>("a"));
    loader.assetPath = "b.booklet";
    EXPECT_TRUE(loader.LoadSubAsset<Asset>("page"));
    // The page exists but is a TextAsset, so asking for it as a Booklet finds nothing and, unlike
    // a missing path, ends in Fail.
    EXPECT_FALSE(loader.LoadSubAsset<Booklet>("page"));
    EXPECT_EQ(loader.state, AssetLoaderState::Fail);

    // Loads from an unloaded bundle return null and log the reason; no exception reaches the
    // caller.
    loader.ab->unload();
    EXPECT_FALSE(loader.LoadAsset<TextAsset>());
    EXPECT_FALSE(loader.LoadSubAsset<Asset>("page"));
    EXPECT_THAT(
        engine.errors(),
        ElementsAre(
            "没加载到page",
            "loadAssets Fail. msg:The bundle has been unloaded.,path:b.booklet,type:zel::TextAsset",
            "加载失败:The bundle has been unloaded.,assetPath:b.booklet,assetName:page"));
}

} // namespace
} // namespace zel::test
