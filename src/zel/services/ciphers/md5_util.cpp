/*
 * Hashes texts, byte ranges and files with MD5. The other forms all end in the one that takes a
 * whole view, and the two with an offset first pass through rangeOf.
 */
#include "zel/services/ciphers/md5_util.h"

#include "zel/base/errors.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/crypto/encoding.h"
#include "zel/platform/storage/files.h"
#include "zel/product/product_config.h"

namespace zel {
namespace {

ByteView rangeOf(ByteView bytes, std::ptrdiff_t offset, std::ptrdiff_t count) {
    // The count is compared with what is left after the offset, because adding the two could
    // overflow. Of 10 bytes from offset 8, a count of 2 passes and 3 throws.
    if (offset < 0 || count < 0 || count > std::ssize(bytes) - offset) {
        throw OutOfRangeError("The offset and the count do not lie within the bytes.");
    }
    return bytes.subspan(offset, count);
}

} // namespace

std::string Md5Util::GetFromString(std::string_view text) {
    return GetFromBytes(asBytes(text));
}

std::string Md5Util::GetSaltedMD5(std::string_view text) {
    return GetFromString(std::string(text) + ProductConfig::Instance()->getObfuscatorKey());
}

std::string Md5Util::GetFromBytes(ByteView bytes) {
    return crypto::toHex(crypto::md5(bytes));
}

std::string Md5Util::GetFromBytes(ByteView bytes, int offset) {
    // An offset equal to the size hashes an empty range. A greater one makes the count negative,
    // which rangeOf refuses.
    return GetFromBytes(rangeOf(bytes, offset, std::ssize(bytes) - offset));
}

std::string Md5Util::GetFromBytes(ByteView bytes, int offset, int count) {
    return GetFromBytes(rangeOf(bytes, offset, count));
}

std::string Md5Util::GetMD5HashFromFile(std::string_view fileName) {
    try {
        return GetFromBytes(files::read(fileName));
    } catch (const IoError&) {
        // An empty file still gives 32 digits, so an empty result means a failed read.
        return {};
    }
}

} // namespace zel
