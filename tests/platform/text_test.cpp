/*
 * Takes text through each stage on its way to the screen: shaping and line breaking, alignment in
 * a box, the quads of a mesh, the glyph bitmaps in an atlas, and a label drawn through a recording
 * back end. The fixture has one text block, which is given a text, a style and a box for each
 * layout and then fills a mesh from the latest one. Many expected numbers are metrics of the Noto
 * fonts, so another default face would change them.
 */
#include "zel/base/text.h"

#include "zel/base/numbers.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/text/font.h"
#include "zel/platform/text/world_label.h"

#include "support/memory_resources.h"
#include "support/recording_backend.h"
#include "support/test_interface.h"

#include <gmock/gmock.h>

namespace zel {
namespace {

using testing::ElementsAre;

class TextTest : public testing::Test {
protected:
    // The body runs after the members are built, so the engine is already up when the fonts are
    // set.
    TextTest() { test::useNotoFonts(); }

    // Lays out in the fixture's one block and returns a reference, so read what you need from it
    // before the next call gives the block another text.
    const TextLayout& layOut(std::string_view text, TextStyle style = {},
                             Rect box = {0, 0, 1e4, 1e4}) {
        block.setText(text);
        block.setStyle(style);
        return block.layOut(box);
    }

    /// The text's lines, in a box that is just as wide as `widest`.
    std::vector<std::string> linesOf(std::string_view text, std::string_view widest) {
        const float width = layOut(widest).size().x;
        const TextLayout& layout = layOut(text, {}, {0, 0, width, 1e4});
        const std::u32string characters = toUtf32(text);
        // Turns a glyph index into a character index, as one glyph may stand for several
        // characters; past the last glyph it gives the text's length. In "a\n\nb\n" a newline has
        // a glyph that belongs to no line, so the last line starts and ends at 5 and comes out
        // empty.
        const auto characterAt = [&](std::size_t glyph) {
            return glyph < layout.glyphs().size() ? layout.glyphs()[glyph].character
                                                  : characters.size();
        };
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.lines()) {
            const std::size_t first = characterAt(line.first);
            lines.push_back(toUtf8(characters.substr(first, characterAt(line.end) - first)));
        }
        return lines;
    }

    test::TestEngine engine;
    TextBlock block;
    Mesh mesh;
};

/// The sum of the alpha under a quad of the mesh.
int inkOf(const Mesh& mesh, std::size_t quad, const Texture2D& atlas) {
    // Vertices 0 and 2 of a quad are opposite corners. Both axes are scaled by the width, which
    // needs a square atlas.
    const Vector2 min = mesh.vertices()[quad * 4].uv * toFloat(atlas.width());
    const Vector2 max = mesh.vertices()[quad * 4 + 2].uv * toFloat(atlas.width());
    int ink = 0;
    for (int y = roundToInt(min.y); y < roundToInt(max.y); ++y) {
        for (int x = roundToInt(min.x); x < roundToInt(max.x); ++x) {
            ink += atlas.bitmap().at(x, y).a;
        }
    }
    return ink;
}

// None of the texts has a space, because every glyph is expected to leave ink.
TEST_F(TextTest, EveryLaunchLanguageHasInkedGlyphsAndNoReplacementBoxes) {
    for (const char* text : {"正在检查版本", "Checking", "Versão", "正在檢查版本", "Đang_kiểm_tra",
                             "バージョン確認中", "버전확인중", "กำลังตรวจสอบ", "V1.2中ไทย"}) {
        SCOPED_TRACE(text);
        const TextLayout& layout = layOut(text, {.fontSize = 32});
        const std::shared_ptr<Texture2D> atlas = block.fillMesh(mesh, {0, 0, 900, 90}, 1, {});
        // One quad per glyph lets the same index serve both lists; the loop would read past the
        // vertices otherwise.
        ASSERT_EQ(mesh.vertices().size(), layout.glyphs().size() * 4);
        for (std::size_t index = 0; index < layout.glyphs().size(); ++index) {
            // Glyph 0 is the box a font shows for a character it lacks.
            EXPECT_NE(layout.glyphs()[index].glyph, 0U);
            EXPECT_GT(inkOf(mesh, index, *atlas), 255);
        }
    }
}

TEST_F(TextTest, ShapingKernsComposesAndStacksMarks) {
    const float apart = layOut("A").size().x + layOut("V").size().x;
    EXPECT_LT(layOut("AV").size().x, apart);
    // The letter and its two accents become one glyph.
    EXPECT_EQ(layOut("e\u0302\u0303").glyphs().size(), 1U);
    const float consonant = layOut("ท").size().x;
    // The vowel and the tone mark stack above the consonant and add no width.
    EXPECT_EQ(layOut("ที่").size().x, consonant);
}

TEST_F(TextTest, LinesBreakByTheRulesOfEachScript) {
    EXPECT_THAT(linesOf("one two three", "one two th"), ElementsAre("one two ", "three"));
    // The trailing space stays on the first line although the box is only as wide as the words.
    EXPECT_THAT(linesOf("one two three", "one two"), ElementsAre("one two ", "three"));
    // A word too long for the box is cut wherever the box ends.
    EXPECT_THAT(linesOf("0000000", "000"), ElementsAre("000", "000", "0"));
    // Four characters fit, but a comma may not begin a line, so the character before it moves down
    // too.
    EXPECT_THAT(linesOf("网络错误，请重试", "网络错误"), ElementsAre("网络错", "误，请重", "试"));
    EXPECT_THAT(linesOf("버전 확인중", "버전 확인"), ElementsAre("버전 ", "확인중"));
    // The leading vowel would still fit on the first line, yet it stays with the consonant after
    // it.
    EXPECT_THAT(linesOf("ไปเลย", "ไปเ"), ElementsAre("ไป", "เล", "ย"));
    EXPECT_THAT(linesOf("a\n\nb\n", "aaa"), ElementsAre("a", "", "b", ""));
    // However narrow the box, a line takes at least one character.
    EXPECT_THAT(linesOf("ab", ""), ElementsAre("a", "b"));
}

TEST_F(TextTest, LinesAreAlignedAndTruncatedInTheirBox) {
    // The first face has an ascent of 1.069 em, a line of 1.362 em and digits 0.572 em wide.
    const Rect box{10, 20, 400, 300};
    const TextLayout& layout =
        layOut("00\n0", {.fontSize = 100, .alignment = TextAnchor::LowerRight}, box);
    // The box ends at 10 + 400 = 410, and two digits at size 100 are 2 * 57.2 = 114.4 wide.
    EXPECT_NEAR(layout.lines()[0].origin.x, 410 - 114.4, 1e-3);
    EXPECT_NEAR(layout.lines()[1].origin.x, 410 - 57.2, 1e-3);
    // The baseline lies a descent above the bottom of the box: 136.2 - 106.9 = 29.3.
    EXPECT_NEAR(layout.lines()[1].origin.y, 20 + 29.3, 1e-3);
    EXPECT_NEAR(layout.caretAt(2).x, 410, 1e-3);
    EXPECT_NEAR(layout.caretAt(3).y, 20, 1e-3);
    // Three lines need 408.6 of the 300 available, two need 272.4.
    EXPECT_EQ(layOut("1\n2\n3", {.fontSize = 100, .truncate = true}, box).lines().size(), 2U);
}

TEST_F(TextTest, MetricsAndBitmapsDescribeTheSameGlyph) {
    const Font& font = *Font::defaultFont();
    const GlyphMetrics metrics = font.characterMetrics(U'7').value();
    EXPECT_EQ(metrics.horizontalAdvance / font.pointSize(), 0.572F);
    const GlyphBitmap bitmap = font.rasterise(U'7', 100).value();
    // The metrics are in the font's point size; a tenth of them matches the bitmap made at size
    // 100.
    EXPECT_NEAR(bitmap.width, metrics.width / 10, 2);
    EXPECT_NEAR(bitmap.top, metrics.horizontalBearingY / 10, 1);
    // Coverage is stored row by row, so this is column 5 of row 3.
    EXPECT_EQ(bitmap.coverage.at(static_cast<std::size_t>(bitmap.width) * 3 + 5), 255) << "top bar";
    EXPECT_GT(font.rasterise(U'7', 100, FontStyle::Bold)->width, bitmap.width);
    EXPECT_FALSE(font.characterMetrics(U'\U0010FFFD'));
    EXPECT_FALSE(font.rasterise(U'\U0010FFFD', 100));
}

TEST_F(TextTest, AFullAtlasIsReplacedAndEarlierTextsKeepTheirs) {
    layOut("0", {.fontSize = 200});
    const std::shared_ptr<Texture2D> first = block.fillMesh(mesh, {}, 1, {});
    const int ink = inkOf(mesh, 0, *first);

    std::u32string many;
    for (char32_t character = U'中'; many.size() < 50; ++character) {
        many += character;
    }
    // A second mesh, so that the first keeps its quads and their place in the old atlas.
    Mesh large;
    layOut(toUtf8(many), {.fontSize = 200});
    EXPECT_NE(block.fillMesh(large, {}, 1, {}), first);
    EXPECT_EQ(large.vertexCount(), 50 * 4);
    // The old atlas still holds the same pixels, which the first mesh goes on using.
    EXPECT_EQ(inkOf(mesh, 0, *first), ink);
}

TEST_F(TextTest, BadFilesAreRefusedAndAHostMayHaveNoFonts) {
    EXPECT_THROW(Font::addFallbackFile("/no/such/font.ttf"), IoError);
    EXPECT_THROW(FontFace(asBytes("not a font")), FormatError);
    EXPECT_THROW(FontFace(asBytes("")), FormatError);
    // An invalid byte and a carriage return each get a glyph instead of being dropped.
    EXPECT_EQ(layOut("a\xFF\r").glyphs().size(), 3U);

    // The restarted engine has no fonts, so layout must work and simply give an empty mesh.
    engine.restart();
    layOut("no\nfonts");
    block.fillMesh(mesh, {}, 1, {});
    EXPECT_TRUE(mesh.isEmpty());
}

TEST_F(TextTest, AWorldLabelWithAFontAssetIsCentredAndFades) {
    test::addAsset("Assets/Thai.ttf",
                   asText(files::read("/usr/share/fonts/truetype/noto/NotoSansThai-Bold.ttf")));
    const Ref<WorldLabel> label = test::instantiate(R"({"children": [
        {"position": [0, 0, -10], "components": [{"type": "Camera"}]}],
        "components": [{"type": "WorldLabel", "font": "Assets/Thai.ttf", "fontSize": 50, "text": "ก"}]})")
                                      ->getComponent<WorldLabel>();
    EXPECT_NE(label->font()->faceFor(U'ก'), Font::defaultFont()->faceFor(U'ก'));
    // The asset has no Chinese glyphs, so the face comes from the default font.
    EXPECT_EQ(label->font()->faceFor(U'中'), Font::defaultFont()->faceFor(U'中'));

    const auto backend = test::RecordingBackend::attach();
    // A first frame with the Thai text, so that the next one shows changes reaching a label
    // already drawn.
    engine.step();
    label->text("00");
    label->alpha(0.25F);
    engine.step();
    const DrawList& pass = backend->passes()[0];
    const std::span<const Vertex> vertices = pass.calls()[0].state.mesh->vertices();
    ASSERT_EQ(vertices.size(), 8U);
    // Vertex 0 is a corner of the first digit and 6 the opposite corner of the second, so centred
    // text puts them at mirrored positions.
    EXPECT_NEAR(vertices[0].position.x, -vertices[6].position.x, 1.0);
    EXPECT_EQ(pass.instance(pass.calls()[0], 0)[DrawCall::kColorSlot].w, 0.25F);
}

} // namespace
} // namespace zel
