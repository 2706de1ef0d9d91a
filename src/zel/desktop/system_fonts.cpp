/*
 * Offers a fixed list of font files to the engine as fallbacks, in the order of the table.
 */
#include "zel/desktop/system_fonts.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/text/font.h"

namespace zel::desktop {
namespace {

struct FontFile {
    const char* path;
    int faceIndex;
    const char* package;
};

// A `.ttc` file holds several faces, so an index has to pick one; the single-face files use 0.
constexpr int kSimplifiedChineseFace = 2;
constexpr FontFile kFontFiles[] = {
    {"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0, "fonts-noto-core"},
    {"/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", 0, "fonts-noto-core"},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", kSimplifiedChineseFace,
     "fonts-noto-cjk"},
};

} // namespace

void useSystemFonts() {
    for (const FontFile& file : kFontFiles) {
        // The `try` sits inside the loop so that one missing file does not keep the later ones
        // from being added.
        try {
            Font::addFallbackFile(file.path, file.faceIndex);
        } catch (const Error& error) {
            EngineLog::warning(formatText("Some text will be missing until {0} is installed: {1}",
                                          file.package, error.what()));
        }
    }
}

} // namespace zel::desktop
