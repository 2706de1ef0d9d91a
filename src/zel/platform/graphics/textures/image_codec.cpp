/*
 * Decodes PNG and JPEG files into bitmaps and encodes bitmaps as PNG, through libpng and libjpeg.
 * `decodeImage` picks the codec by the first bytes; each codec object serves one call and frees
 * the library's state in its destructor. Both decoders read the header, check the claimed size,
 * and only then allocate the bitmap. Failures of the libraries surface as `FormatError`.
 */
#include "zel/platform/graphics/textures/image_codec.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"

#include <array>
#include <csetjmp>
#include <cstdio>

// After <cstdio>, which it needs and does not include.
#include <jpeglib.h>
#include <png.h>

// After <jpeglib.h>, whose version decides the numbers of the messages.
#include <jerror.h>

namespace zel {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";

// Limits the sides and also their product: 16384 x 2048 passes the first test, but its 33,554,432
// pixels exceed the default limit of 16,777,216.
void checkClaimedSize(std::uint32_t width, std::uint32_t height, std::size_t maxPixels) {
    if (width == 0 || height == 0 || width > Bitmap::kMaxSide || height > Bitmap::kMaxSide ||
        std::size_t{width} * height > maxPixels) {
        throw FormatError(formatText("The picture is too large: {0} x {1}.", width, height));
    }
}

class PngFile {
public:
    PngFile() { m_image.version = PNG_IMAGE_VERSION; }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    ~PngFile() { png_image_free(&m_image); }

    Bitmap decode(ByteView file, std::size_t maxPixels) {
        check(png_image_begin_read_from_memory(&m_image, file.data(), file.size()));
        checkClaimedSize(m_image.width, m_image.height, maxPixels);
        Bitmap bitmap(static_cast<int>(m_image.width), static_cast<int>(m_image.height));
        m_image.format = PNG_FORMAT_RGBA;
        // Makes libpng read 16-bit files without colour information as sRGB; it would otherwise
        // take them as linear and change their brightness.
        m_image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
        check(png_image_finish_read(&m_image, nullptr, bitmap.pixels().data(),
                                    bottomUpStride(bitmap), nullptr));
        return bitmap;
    }

    Bytes encode(const Bitmap& bitmap) {
        m_image.width = bitmap.width();
        m_image.height = bitmap.height();
        m_image.format = PNG_FORMAT_RGBA;
        // An upper bound for the file, so one write is enough. The write then sets `size` to the
        // bytes really used, and the buffer is cut to that.
        png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(m_image);
        Bytes file(size);
        check(png_image_write_to_memory(&m_image, file.data(), &size, 0, bitmap.pixels().data(),
                                        bottomUpStride(bitmap), nullptr));
        file.resize(size);
        file.shrink_to_fit();
        return file;
    }

private:
    // A negative stride tells libpng that the bottom row comes first in memory, as it does in a
    // `Bitmap`. A width of 100 gives -400 bytes.
    static int bottomUpStride(const Bitmap& bitmap) { return -4 * bitmap.width(); }

    void check(int succeeded) const {
        if (succeeded == 0) {
            throw FormatError(std::string("PNG: ") + m_image.message);
        }
    }

    png_image m_image{};
};

class JpegFile {
public:
    JpegFile() {
        m_reader.err = jpeg_std_error(&m_errors);
        // `jpeg_create_decompress` clears the struct but keeps `err` and `client_data`, so both
        // can be set beforehand. `abandon` finds its way back to this object through the latter.
        m_reader.client_data = this;
        // The library's own handler would end the process.
        m_errors.error_exit = &abandon;
        m_errors.emit_message = &abandonWhenCutShort;
    }

    JpegFile(const JpegFile&) = delete;
    JpegFile& operator=(const JpegFile&) = delete;
    ~JpegFile() { jpeg_destroy_decompress(&m_reader); }

    Bitmap decode(ByteView file, std::size_t maxPixels) {
        guarded([&] {
            jpeg_create_decompress(&m_reader);
            jpeg_mem_src(&m_reader, file.data(), file.size());
            jpeg_read_header(&m_reader, TRUE);
        });
        // This check and the bitmap stand between the two guarded runs, because a jump must not
        // skip the destructor of anything created inside one.
        checkClaimedSize(m_reader.image_width, m_reader.image_height, maxPixels);
        Bitmap bitmap(static_cast<int>(m_reader.image_width),
                      static_cast<int>(m_reader.image_height));
        // Must follow the header, which sets a default. Four bytes for each pixel match `Pixel`,
        // so rows decode straight into the bitmap.
        m_reader.out_color_space = JCS_EXT_RGBA;
        guarded([&] {
            jpeg_start_decompress(&m_reader);
            // JPEG delivers the top row first, and that is the bitmap's last.
            for (int y = bitmap.height() - 1; y >= 0; --y) {
                auto* row = reinterpret_cast<JSAMPLE*>(bitmap.row(y).data());
                jpeg_read_scanlines(&m_reader, &row, 1);
            }
        });
        return bitmap;
    }

private:
    /// The library leaves by a long jump, so `calls` must own nothing that has a destructor.
    template <class Calls>
    void guarded(Calls calls) {
        // Set anew for each run, as a jump is valid only while the function that called `setjmp`
        // is still running. Throwing from here keeps the exception out of the library's C frames.
        if (setjmp(m_escape) != 0) {
            std::array<char, JMSG_LENGTH_MAX> message{};
            m_errors.format_message(reinterpret_cast<j_common_ptr>(&m_reader), message.data());
            throw FormatError(std::string("JPEG: ") + message.data());
        }
        calls();
    }

    [[noreturn]] static void abandon(j_common_ptr reader) {
        std::longjmp(static_cast<JpegFile*>(reader->client_data)->m_escape, 1);
    }

    /// The library only warns of a file that is cut short, and would fill the rest with grey.
    static void abandonWhenCutShort(j_common_ptr reader, int /*level*/) {
        // Other warnings are passed over, and decoding goes on.
        if (reader->err->msg_code == JWRN_JPEG_EOF) {
            abandon(reader);
        }
    }

    jpeg_decompress_struct m_reader{};
    jpeg_error_mgr m_errors{};
    std::jmp_buf m_escape{};
};

} // namespace

Bitmap decodeImage(ByteView file, std::size_t maxPixels) {
    // A file shorter than the signature does not match, so an empty one ends at the error below.
    if (asText(file).starts_with(kPngSignature)) {
        return PngFile().decode(file, maxPixels);
    }
    if (asText(file).starts_with(kJpegSignature)) {
        return JpegFile().decode(file, maxPixels);
    }
    throw FormatError("The picture is neither a PNG nor a JPEG file.");
}

Bytes encodePng(const Bitmap& bitmap) {
    return PngFile().encode(bitmap);
}

} // namespace zel
