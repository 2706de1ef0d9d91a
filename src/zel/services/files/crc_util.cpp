/*
 * Computes CRC-32 checksums of bytes in memory and of files, which are read whole first.
 */
#include "zel/services/files/crc_util.h"

#include "zel/base/format.h"
#include "zel/platform/crypto/digest.h"
#include "zel/platform/engine/engine_log.h"
#include "zel/platform/storage/files.h"

namespace zel {

std::int64_t CrcUtil::Crc32(ByteView bytes) {
    return crypto::crc32(bytes);
}

std::int64_t CrcUtil::Crc32File(std::string_view fileName) {
    if (const std::optional<Bytes> content = files::tryRead(fileName)) {
        return Crc32(*content);
    }
    EngineLog::info(formatText("Crc32File lua file not exists:{0}", fileName));
    // Zero is also a possible checksum, so the result alone does not prove a failed read.
    return 0;
}

} // namespace zel
