/*
 * Answers questions about a character by choosing a face: the font's own first, then the fallbacks
 * in the order they were added. Metrics, bitmaps and `hasCharacter` use `findFace` and report
 * nothing when no face fits, while `faceFor` and the line measurements settle for the first face.
 * The fallbacks and the default font sit in one `EngineLocal`, not in each font.
 */
#include "zel/platform/text/font.h"

#include "zel/platform/assets/asset_file.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/text/glyph_atlas.h"

namespace zel {
namespace {

/// Lets a host without fonts lay its texts out all the same.
constexpr float kAscentWithoutFace = 0.8F;

struct HostFonts {
    std::vector<std::unique_ptr<FontFace>> fallbacks;
    // Has no face of its own and consults the fallbacks at each call, so it also sees files that
    // are added later.
    std::shared_ptr<Font> defaultFont = std::make_shared<Font>();
};

EngineLocal<HostFonts> hostFonts;

} // namespace

Font::Font(std::unique_ptr<FontFace> face) : m_face(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::decode(const AssetFile& file) {
    return std::make_shared<Font>(std::make_unique<FontFace>(file.bytes()));
}

void Font::addFallbackFile(const std::string& path, int faceIndex) {
    // The face is opened before the list grows, so a file that throws leaves the list as it was.
    hostFonts->fallbacks.push_back(std::make_unique<FontFace>(path, faceIndex));
}

const std::shared_ptr<Font>& Font::defaultFont() {
    return hostFonts->defaultFont;
}

FontFace* Font::firstFace() const {
    if (m_face) {
        return m_face.get();
    }
    return hostFonts->fallbacks.empty() ? nullptr : hostFonts->fallbacks.front().get();
}

FontFace* Font::findFace(char32_t character) const {
    if (m_face && m_face->glyphOf(character) != 0) {
        return m_face.get();
    }
    for (const std::unique_ptr<FontFace>& face : hostFonts->fallbacks) {
        if (face->glyphOf(character) != 0) {
            return face.get();
        }
    }
    return nullptr;
}

FontFace* Font::faceFor(char32_t character) const {
    FontFace* const face = findFace(character);
    return face != nullptr ? face : firstFace();
}

bool Font::hasCharacter(char32_t character) const {
    return findFace(character) != nullptr;
}

float Font::ascent() const {
    const FontFace* const face = firstFace();
    return face != nullptr ? face->ascent() : kAscentWithoutFace;
}

float Font::lineHeight() const {
    const FontFace* const face = firstFace();
    // Without a face a line is 1 em high, which leaves 0.2 em below an ascent of 0.8.
    return face != nullptr ? face->ascent() + face->descent() : 1.0F;
}

std::optional<GlyphMetrics> Font::characterMetrics(char32_t character) const {
    const FontFace* const face = findFace(character);
    if (face == nullptr) {
        return std::nullopt;
    }
    return face->metricsOf(face->glyphOf(character), kPointSize);
}

std::optional<GlyphBitmap> Font::rasterise(char32_t character, int pixelSize,
                                           FontStyle style) const {
    FontFace* const face = findFace(character);
    if (face == nullptr) {
        return std::nullopt;
    }
    return face->rasterise(face->glyphOf(character), pixelSize, style);
}

GlyphAtlas& Font::atlas() {
    return m_atlas ? *m_atlas : replaceAtlas(GlyphAtlas::kUsualSide);
}

GlyphAtlas& Font::replaceAtlas(int side) {
    // Destroys the previous atlas, so a reference that `atlas` returned earlier must not be used
    // after this.
    m_atlas = std::make_unique<GlyphAtlas>(side);
    return *m_atlas;
}

} // namespace zel
