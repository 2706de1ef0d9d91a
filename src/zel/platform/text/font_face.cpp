/*
 * Reads one font through two libraries: HarfBuzz maps characters to glyphs, shapes runs and
 * measures, while FreeType draws outlines into coverage bitmaps. A constructor fills the blob,
 * then `openFace` opens it in both. HarfBuzz keeps its default scale of one unit per font unit, so
 * `toEm` serves the results of either library. Shaping reuses one buffer and drawing reuses the
 * face's glyph slot, so calls on the same face must not overlap.
 */
#include "zel/platform/text/font_face.h"

#include "zel/base/errors.h"
#include "zel/base/numbers.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include <algorithm>

namespace zel {
namespace {

// With an em of 48 pixels this is 2 pixels, which `rasterise` passes on as a strength of 2 * 64 =
// 128.
constexpr float kBoldGrowthEm = 1.0F / 24.0F;
// FreeType gives outline coordinates and advances in 1/64 pixel.
constexpr float kSubpixels = 64.0F;
constexpr FT_Fixed kFixedOne = 0x10000;
// In 16.16 fixed point, x becomes x + y / 5: a point 10 pixels above the baseline moves 2 to the
// right, and one on the baseline stays.
constexpr FT_Matrix kItalicShear{kFixedOne, kFixedOne / 5, 0, kFixedOne};

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class Handle, auto Release>
using Owned = std::unique_ptr<Handle, Releaser<Release>>;

bool isBold(FontStyle style) {
    return style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
}

bool isItalic(FontStyle style) {
    return style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
}

// Skips characters that belong to no single script, so a run that starts with digits or quotes
// takes the script of its first letter. A run of nothing else counts as Latin.
hb_script_t firstScriptOf(std::u32string_view run) {
    for (const char32_t character : run) {
        if (const std::uint32_t script = FontFace::scriptOf(character); script != 0) {
            return static_cast<hb_script_t>(script);
        }
    }
    return HB_SCRIPT_LATIN;
}

Bytes copyRows(const FT_Bitmap& bitmap) {
    // Rows are copied one by one because `pitch`, the distance between them, can exceed the width.
    // A bitmap without pixels gives empty coverage, by which the atlas knows a blank glyph.
    Bytes coverage(std::size_t{bitmap.width} * bitmap.rows);
    for (std::size_t row = 0; row < bitmap.rows; ++row) {
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, bitmap.width,
                    coverage.data() + row * bitmap.width);
    }
    return coverage;
}

} // namespace

/// Both libraries read the one blob, so it is declared first and released last.
struct FontFace::Handles {
    Owned<hb_blob_t, hb_blob_destroy> blob;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    // Declared after `library`, so it is released before it: FreeType frees a library's remaining
    // faces along with the library, and a later release would free this one twice.
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

FontFace::FontFace(const std::string& path, int index) : m_handles(std::make_unique<Handles>()) {
    m_handles->blob.reset(hb_blob_create_from_file_or_fail(path.c_str()));
    if (!m_handles->blob) {
        throw IoError("Cannot read the font file " + path);
    }
    openFace(index);
}

FontFace::FontFace(ByteView contents) : m_handles(std::make_unique<Handles>()) {
    m_handles->blob.reset(hb_blob_create(reinterpret_cast<const char*>(contents.data()),
                                         static_cast<unsigned>(contents.size()),
                                         HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr));
    openFace(0);
}

FontFace::~FontFace() = default;

void FontFace::openFace(int index) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        throw Error("The glyph rasteriser cannot start.");
    }
    // Owned at once, so that a throw further down still releases it.
    m_handles->library.reset(library);

    unsigned size = 0;
    const char* const data = hb_blob_get_data(m_handles->blob.get(), &size);
    FT_Face outlines = nullptr;
    // FreeType takes a negative index as a request only to probe the file, so anything below 0
    // becomes the first face.
    const FT_Error error = FT_New_Memory_Face(library, asBytes({data, size}).data(), size,
                                              std::max(index, 0), &outlines);
    m_handles->outlines.reset(outlines);
    // The error is tested first because `outlines` is null after a failed open. An em of 0 units
    // is refused since `toEm` and `metricsOf` divide by it.
    if (error != 0 || !FT_IS_SCALABLE(outlines) || outlines->units_per_EM == 0) {
        throw FormatError("The file holds no such outline font.");
    }

    // The font made from `tables` holds its own reference to it, so this one can end with the
    // function.
    const Owned<hb_face_t, hb_face_destroy> tables(
        hb_face_create(m_handles->blob.get(), static_cast<unsigned>(outlines->face_index)));
    m_handles->shaper.reset(hb_font_create(tables.get()));
}

float FontFace::toEm(int fontUnits) const {
    // With 2048 units to the em, 512 units give 0.25.
    return toFloat(fontUnits) / toFloat(m_handles->outlines->units_per_EM);
}

std::uint32_t FontFace::glyphOf(char32_t character) const {
    hb_codepoint_t glyph = 0;
    // The returned flag can be ignored, because `glyph` is 0 when the face lacks the character.
    hb_font_get_nominal_glyph(m_handles->shaper.get(), character, &glyph);
    return glyph;
}

float FontFace::ascent() const {
    return toEm(m_handles->outlines->ascender);
}

float FontFace::descent() const {
    // FreeType's descender is negative below the baseline, so -400 of 1000 units becomes 0.4.
    return toEm(-m_handles->outlines->descender);
}

GlyphMetrics FontFace::metricsOf(std::uint32_t glyph, float emSize) const {
    hb_font_t* const shaper = m_handles->shaper.get();
    hb_glyph_extents_t ink{};
    hb_font_get_glyph_extents(shaper, glyph, &ink);
    const float scale = emSize / toFloat(m_handles->outlines->units_per_EM);
    // With y up, HarfBuzz measures the ink from its top edge downwards, so its height is negative
    // and is turned round here. For an `emSize` of 1000 and 2048 units to the em, an advance of
    // 1024 units becomes 500.
    return {.horizontalAdvance = toFloat(hb_font_get_glyph_h_advance(shaper, glyph)) * scale,
            .horizontalBearingX = toFloat(ink.x_bearing) * scale,
            .horizontalBearingY = toFloat(ink.y_bearing) * scale,
            .width = toFloat(ink.width) * scale,
            .height = -toFloat(ink.height) * scale};
}

void FontFace::shape(std::u32string_view text, std::size_t first, std::size_t count,
                     FontStyle style, std::vector<ShapedGlyph>& glyphs) {
    hb_buffer_t* const buffer = m_handles->buffer.get();
    // Clearing also drops the content type, direction and script of the previous run, so all three
    // are set again before shaping.
    hb_buffer_clear_contents(buffer);
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (std::size_t index = first; index < first + count; ++index) {
        // The cluster is the index in the whole text, not in the run, so that
        // `ShapedGlyph::character` can be used on the text directly. `first + count` must not
        // exceed the length of the text.
        hb_buffer_add(buffer, text[index], static_cast<unsigned>(index));
    }
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, firstScriptOf(text.substr(first, count)));
    hb_shape(m_handles->shaper.get(), buffer, nullptr, 0);

    const std::span infos(hb_buffer_get_glyph_infos(buffer, nullptr), hb_buffer_get_length(buffer));
    const std::span places(hb_buffer_get_glyph_positions(buffer, nullptr), infos.size());
    for (std::size_t index = 0; index < infos.size(); ++index) {
        const hb_glyph_position_t& place = places[index];
        // A glyph without an advance, such as a combining mark, gets no growth, which would push
        // the next glyph away from its base.
        const float growth = isBold(style) && place.x_advance != 0 ? kBoldGrowthEm : 0.0F;
        glyphs.push_back({.face = this,
                          .glyph = infos[index].codepoint,
                          .character = infos[index].cluster,
                          .advance = toEm(place.x_advance) + growth,
                          .offset = {toEm(place.x_offset), toEm(place.y_offset)}});
    }
}

GlyphBitmap FontFace::rasterise(std::uint32_t glyph, int pixelSize, FontStyle style) {
    FT_Face face = m_handles->outlines.get();
    // Embolden and shear work on outlines, so embedded bitmaps are not loaded. The pixel size is
    // state of the face and is set on each call, because the previous call may have used another.
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    FT_GlyphSlot slot = face->glyph;
    const float growth = isBold(style) ? kBoldGrowthEm * toFloat(pixelSize) : 0.0F;
    // Both changes have to precede `FT_Render_Glyph`, which turns the slot's outline into the
    // bitmap.
    if (isBold(style)) {
        FT_Outline_Embolden(&slot->outline, roundToInt(growth * kSubpixels));
    }
    if (isItalic(style)) {
        FT_Outline_Transform(&slot->outline, &kItalicShear);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return {};
    }
    // The pixels are copied out because the next glyph loaded into this face reuses the slot.
    return {.width = static_cast<int>(slot->bitmap.width),
            .height = static_cast<int>(slot->bitmap.rows),
            .left = slot->bitmap_left,
            .top = slot->bitmap_top,
            .advance = toFloat(slot->advance.x) / kSubpixels + growth,
            .coverage = copyRows(slot->bitmap)};
}

std::uint32_t FontFace::scriptOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    const bool shared =
        script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
    // The number is HarfBuzz's own script value, which lets `firstScriptOf` cast it back. 0 is no
    // script's value.
    return shared ? 0 : static_cast<std::uint32_t>(script);
}

bool FontFace::isMark(char32_t character) {
    const auto category = hb_unicode_general_category(hb_unicode_funcs_get_default(), character);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

} // namespace zel
