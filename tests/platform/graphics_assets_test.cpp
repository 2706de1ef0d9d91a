/*
 * Checks the data behind graphics: image decoding, texture arrays, property blocks, sprite
 * geometry and the loading of asset files. The first tests work directly on objects in memory. The
 * later ones put files into a memory store and load them by path, as a game would, so parsing,
 * relative paths and settings are covered together. Damaged input plays a large part: it must end
 * in a defined error and leave existing objects as they were.
 */
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/textures/image_codec.h"
#include "zel/platform/graphics/textures/sprite_sheet.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/graphics/textures/texture_2d_array.h"

#include "support/memory_resources.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::ElementsAre;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kFaintBlue{0, 0, 255, 40};

/// 8 x 16 pixels: grey 200 over grey 40.
constexpr std::string_view kJpegBase64 =
    "/9j/2wBDAAEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEB"
    "AQEBAQH/wAALCAAQAAgBAREA/8QAFQABAQAAAAAAAAAAAAAAAAAACgv/xAAUEAEAAAAAAAAAAAAAAAAAAAAA/9oA"
    "CAEBAAA/AEgJf7//2Q==";

Bytes jpegFile() {
    return crypto::fromBase64(kJpegBase64);
}

std::shared_ptr<Texture2D> plainTexture(int width, int height, Pixel fill) {
    return std::make_shared<Texture2D>(Bitmap(width, height, fill));
}

TEST(ImageCodec, PngKeepsEveryPixelAndJpegComesBottomRowFirst) {
    Bitmap picture(3, 2, kRed);
    // One differing pixel in a corner reveals a picture that comes back flipped, and its low alpha
    // one whose transparency was dropped.
    picture.at(2, 0) = kFaintBlue;
    EXPECT_EQ(decodeImage(encodePng(picture)), picture);

    const Bitmap photo = decodeImage(jpegFile());
    // Row 0 is the bottom of the picture, so it has the darker grey from the lower half.
    EXPECT_EQ(photo.at(0, 0), (Pixel{40, 40, 40, 255}));
    EXPECT_EQ(photo.at(7, 15), (Pixel{200, 200, 200, 255}));
}

TEST(ImageCodec, RefusesLargeAndCutFilesAndSurvivesDamagedOnes) {
    for (const Bytes& file : {encodePng(Bitmap(8, 16, kRed)), jpegFile()}) {
        // The limit counts pixels and is inclusive: 8 x 16 = 128 is accepted at 128 and refused at
        // 127.
        EXPECT_NO_THROW((void)decodeImage(file, 128));
        EXPECT_THROW((void)decodeImage(file, 127), FormatError);

        Texture2D texture(1, 1);
        // Stops 20 bytes short of the whole file, so nothing is claimed about files that lack just
        // their tail.
        for (std::size_t size = 0; size + 20 < file.size(); ++size) {
            EXPECT_FALSE(texture.loadImage(ByteView(file).first(size))) << size;
        }
        // Failed loads must leave the texture as it was. This has to be checked before the next
        // loop, where a damaged file may still decode and change the size.
        EXPECT_EQ(texture.width(), 1);
        for (std::size_t index = 0; index < file.size(); ++index) {
            Bytes damaged = file;
            damaged[index] ^= 0xFFU;
            // Either result is acceptable here, since one inverted byte may still leave a readable
            // picture; what counts is that no exception escapes.
            EXPECT_NO_THROW(texture.loadImage(damaged)) << index;
        }
    }
}

// A back end that has replayed everything up to a revision asks for the later copies alone. Here
// that is the second one, at (5, 5).
TEST(TextureArray, RecordsWhatABackEndMustReplay) {
    auto old = std::make_shared<Texture2DArray>(8, 8, 2);
    old->copyRegion(plainTexture(2, 2, kRed), 1, 4, 4);
    const std::uint64_t seen = old->revision();
    old->copyRegion(plainTexture(2, 2, kFaintBlue), 1, 5, 5);
    ASSERT_EQ(old->copiesSince(seen).size(), 1U);
    EXPECT_EQ(old->copiesSince(seen)[0].x, 5);
    // The three refusals are a region that ends at 9 in a layer 8 wide, a negative position, and
    // layer 2 of an array with layers 0 and 1.
    EXPECT_THROW(old->copyRegion(plainTexture(2, 2, kRed), 0, 7, 0), OutOfRangeError);
    EXPECT_THROW(old->copyRegion(plainTexture(2, 2, kRed), 0, -1, 0), OutOfRangeError);
    EXPECT_THROW(old->copyRegion(plainTexture(2, 2, kRed), 2, 0, 0), OutOfRangeError);

    Texture2DArray grown(8, 8, 4);
    // Copies layer 1 of the old array to layer 3 of the new one. The old array is then let go, so
    // the new one has to keep whatever it needs to answer for these pixels.
    grown.copyLayer(*old, 1, 3);
    old.reset();
    EXPECT_EQ(grown.pixelAt(3, 4, 4), kRed);
    // Both copies covered (5, 5), and the later one wins. Layer 1 of the new array stays empty,
    // because 1 was the number of the source layer.
    EXPECT_EQ(grown.pixelAt(3, 5, 5), kFaintBlue);
    EXPECT_EQ(grown.pixelAt(1, 5, 5), Pixel());

    // Covers the whole of layer 3, so the earlier copies no longer affect the result and can leave
    // the record; otherwise it would grow with each update.
    grown.copyRegion(plainTexture(8, 8, kRed), 3, 0, 0);
    EXPECT_EQ(grown.copiesSince(0).size(), 1U) << "covered copies are let go";
}

TEST(PropertyBlock, ArraysKeepTheirElementsWhenANeighbourChangesSize) {
    const PropertyId first("_First");
    const PropertyId second("_Second");
    PropertyBlock block;
    block.setVectorArray(first, std::vector{Vector4(1.0F)});
    block.setVectorArray(second, std::vector{Vector4(2.0F), Vector4(3.0F)});
    const PropertyBlock copy = block;
    // Makes _First longer after _Second was stored behind it. The second array must stay whole,
    // and the copy taken before must still show the single old vector. The id is built anew from
    // its text to show that equal names mean the same property.
    block.setVectorArray(PropertyId("_First"), std::vector{Vector4(4.0F), Vector4(5.0F)});

    EXPECT_THAT(block.getVectorArray(first), ElementsAre(Vector4(4.0F), Vector4(5.0F)));
    EXPECT_THAT(block.getVectorArray(second), ElementsAre(Vector4(2.0F), Vector4(3.0F)));
    EXPECT_THAT(copy.getVectorArray(first), ElementsAre(Vector4(1.0F)));
    block.clear();
    EXPECT_FALSE(block.hasProperty(first));
}

// The sprite is 16 pixels wide with borders of 2 and 6. At width 100 the borders keep their size,
// so the columns end at 2, 94 and 100, with 2/16, 10/16 and 1 as texture positions. At width 4 the
// borders need 8 and are halved to 1 and 3, which leaves no room for the middle column. At width 0
// nothing is made.
TEST(Sprite, SlicingKeepsBordersUntilTheyNoLongerFit) {
    const Sprite sprite(plainTexture(16, 16, kRed),
                        {.rect = {0.0F, 0.0F, 16.0F, 16.0F}, .border = {2.0F, 0.0F, 6.0F, 0.0F}});
    const auto edgesFor = [&](float width) {
        Mesh mesh;
        sprite.appendSliced(mesh, {0.0F, 0.0F, width, 10.0F}, 1.0F);
        std::vector<Vector2> rightEdges;
        // Each quad has four vertices, and the second of them lies on its right edge.
        for (int index = 1; index < mesh.vertexCount(); index += 4) {
            rightEdges.emplace_back(mesh.vertices()[index].position.x, mesh.vertices()[index].uv.x);
        }
        return rightEdges;
    };
    EXPECT_THAT(edgesFor(100.0F),
                ElementsAre(Vector2(2.0F, 0.125F), Vector2(94.0F, 0.625F), Vector2(100.0F, 1.0F)));
    EXPECT_THAT(edgesFor(4.0F), ElementsAre(Vector2(1.0F, 0.125F), Vector2(4.0F, 1.0F)));
    EXPECT_THAT(edgesFor(0.0F), ElementsAre());
}

class GraphicsFiles : public testing::Test {
protected:
    // The engine is a member and therefore exists before this body runs, so the picture is in the
    // store when a test begins.
    GraphicsFiles() { test::addAsset("Assets/a.png", asText(encodePng(Bitmap(64, 32, kRed)))); }

    // Given content is stored under the path before loading; without it, the path must already be
    // in the store.
    template <class T>
    static std::shared_ptr<T> load(std::string_view path, std::string_view content = {}) {
        if (!content.empty()) {
            test::addAsset(path, content);
        }
        return test::MemoryResources::current().load<T>(path);
    }

    test::TestEngine engine;
};

// The settings lie beside the picture under its name plus a suffix and have to be stored before
// the first load. At 2 pixels per unit, 64 x 32 pixels become 32 x 16 units, and the pivot at the
// bottom centre puts the left edge at -16 and the lower edge at 0.
TEST_F(GraphicsFiles, APictureIsATextureAndASpriteWithItsSettings) {
    test::addAsset("Assets/a.png.settings",
                   R"({"pivot": [0.5, 0], "pixelsPerUnit": 2, "wrapMode": "Repeat"})");
    const auto sprite = load<Sprite>("Assets/a.png");
    EXPECT_EQ(sprite->texture(), load<Texture2D>("Assets/a.png"));
    EXPECT_EQ(sprite->texture()->wrapMode, TextureWrapMode::Repeat);
    EXPECT_EQ(sprite->bounds(), (Rect{-16.0F, 0.0F, 32.0F, 16.0F}));
}

// The pivot refers to the untrimmed frame of 40 x 20 and is its centre, (20, 10). The trimmed part
// begins at (4, 2) in that frame, so its first corner lies at (4 - 20, 2 - 10) = (-16, -8). The
// texture rectangle is divided by the 64 x 32 picture.
TEST_F(GraphicsFiles, ATrimmedSpriteOfASheetKeepsItsPlaceInTheFullFrame) {
    const auto sheet = load<SpriteSheet>("Assets/a.sheet", R"({"texture": "./a.png",
        "pixelsPerUnit": 1, "sprites": [
        {"name": "walk", "rect": [32, 0, 16, 8], "fullSize": [40, 20], "offset": [4, 2]}]})");
    const Sprite& walk = *sheet->sprites().at(0);
    EXPECT_EQ(walk.name(), "walk");
    EXPECT_EQ(walk.pivot(), Vector2(20.0F, 10.0F));
    EXPECT_EQ(walk.textureRectOffset(), Vector2(4.0F, 2.0F));
    EXPECT_EQ(walk.uvRect(), (Rect{0.5F, 0.0F, 0.25F, 0.25F}));
    EXPECT_EQ(walk.mesh().vertices()[0].position, Vector3(-16.0F, -8.0F, 0.0F));
}

// A property can come from the shader without being named in the file, as _TintColor does, or from
// the file itself, as _MainColor does. The path of the texture is relative to the folder of the
// material.
TEST_F(GraphicsFiles, AMaterialHasItsShadersPropertiesAndItsOwn) {
    const auto material = load<Material>("Assets/a.mat", R"({"shader": "Particles/Additive",
        "colors": {"_MainColor": "#FF0000"}, "textures": {"_MainTex": "./a.png"}})");
    EXPECT_TRUE(material->hasProperty(PropertyId("_TintColor")));
    EXPECT_FALSE(material->hasProperty(PropertyId::color()));
    EXPECT_EQ(material->getColor(PropertyId("_MainColor")), (Color{1.0F, 0.0F, 0.0F, 1.0F}));
    EXPECT_EQ(material->mainTexture()->width(), 64);
}

// The files are loaded as plain assets, so the reader is chosen by the extension. Among the faults
// are a triangle that names vertex 2 of two, a rectangle that ends at 60 + 8 = 68 in a picture 64
// wide, a bone that is its own parent and key times that run backwards.
TEST_F(GraphicsFiles, FaultyOnesAreRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/b.png", "not a picture"},
        {"Assets/b.mat", R"({"shader": "Unknown"})"},
        {"Assets/c.mat", R"({"shader": "UI/Default", "floats": [1]})"},
        {"Assets/b.mesh", R"({"vertices": [{}, {}], "triangles": [[0, 1, 2]]})"},
        {"Assets/b.sheet", R"({"texture": "./a.png", "sprites": [{"rect": [60, 0, 8, 8]}]})"},
        {"Assets/b.skeleton", R"({"bones": [{"name": "a", "parent": "a"}]})"},
        {"Assets/c.skeleton", R"({"animations": [{"bones": [{"bone": "missing"}]}]})"},
        {"Assets/b.animator", R"({"clips": [{"loop": true}]})"},
        {"Assets/c.animator",
         R"({"clips": [{"tracks": [{"numbers": [{"time": 1}, {"time": 0}]}]}]})"},
    };
    for (const auto& [path, content] : cases) {
        EXPECT_THROW((void)load<Asset>(path, content), FormatError) << path;
    }
}

} // namespace
} // namespace zel
