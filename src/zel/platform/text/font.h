#pragma once

#include "zel/platform/assets/asset.h"
#include "zel/platform/text/font_face.h"

#include <optional>

namespace zel {

class AssetFile;
class GlyphAtlas;

/// A typeface, with the host's font files behind it for the characters that it lacks.
class Font final : public Asset {
public:
    /// A font without a face of its own is just the host's files.
    explicit Font(std::unique_ptr<FontFace> face = nullptr);
    ~Font() override;

    /// The decoder of font files.
    [[nodiscard]] static std::shared_ptr<Font> decode(const AssetFile& file);

    /// Names the next file to search for a character, which a host does before it shows any text.
    /// `faceIndex` chooses within a collection. Throws `IoError` or `FormatError`.
    static void addFallbackFile(const std::string& path, int faceIndex = 0);

    /// What a text without a font is set in.
    [[nodiscard]] static const std::shared_ptr<Font>& defaultFont();

    /// The first face that has the character, else the first of all; null when there are no faces.
    [[nodiscard]] FontFace* faceFor(char32_t character) const;
    [[nodiscard]] bool hasCharacter(char32_t character) const;

    /// In em, from the first face.
    [[nodiscard]] float ascent() const;
    [[nodiscard]] float lineHeight() const;

    /// The size of the em in the units of `characterMetrics`.
    [[nodiscard]] float pointSize() const { return kPointSize; }

    /// None when no face has the character.
    [[nodiscard]] std::optional<GlyphMetrics> characterMetrics(char32_t character) const;

    /// The character with an em of `pixelSize` pixels; none when no face has it.
    [[nodiscard]] std::optional<GlyphBitmap> rasterise(char32_t character, int pixelSize,
                                                       FontStyle style = FontStyle::Normal) const;

    /// The atlas that new glyphs go into.
    [[nodiscard]] GlyphAtlas& atlas();

    /// Starts an empty atlas. The old one's texture lives on with the texts that were set from it.
    GlyphAtlas& replaceAtlas(int side);

private:
    static constexpr float kPointSize = 1000.0F;

    [[nodiscard]] FontFace* firstFace() const;
    [[nodiscard]] FontFace* findFace(char32_t character) const;

    std::unique_ptr<FontFace> m_face;
    std::unique_ptr<GlyphAtlas> m_atlas;
};

} // namespace zel
