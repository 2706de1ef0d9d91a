/*
 * Reads and writes whole files, builds paths above the data folder and formats byte counts. Reads
 * turn a missing file into an empty result, while writes go through `files::writeAtomically`. The
 * scrambled pair converts between text and bytes around `CEnc`, so both calls need the same key in
 * force. The two cached paths live in the instance that `EngineLocal` holds.
 */
#include "zel/services/files/file_utils.h"

#include "zel/base/format.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/engine/host.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/folders.h"
#include "zel/services/ciphers/c_enc.h"
#include "zel/services/text/convert_util.h"

namespace zel {
namespace {

constexpr std::int64_t kKilobyte = 1024;
constexpr std::int64_t kMegabyte = kKilobyte * kKilobyte;

EngineLocal<FileUtils> instance;

// An empty string marks the path as not yet computed. The first call fills it and later ones
// return the same reference, so a later change of the data path goes unnoticed.
const std::string& aboveDataFolder(std::string& cached, std::string_view climb) {
    if (cached.empty()) {
        cached = folders::absolute(Host::current().dataPath + std::string(climb));
    }
    return cached;
}

} // namespace

FileUtils& FileUtils::Instance() {
    return *instance;
}

const std::string& FileUtils::DataParentPath() {
    return aboveDataFolder(instance->m_dataParentPath, "/../");
}

const std::string& FileUtils::ProjectPath() {
    return aboveDataFolder(instance->m_projectPath, "/../../");
}

std::optional<Bytes> FileUtils::GetBytesFromFile(std::string_view fileName) {
    std::optional<Bytes> content = files::tryRead(fileName);
    if (!content) {
        EngineLog::info(formatText("GetBytesFromFile file not exists:{0}", fileName));
    }
    return content;
}

std::string FileUtils::GetStringFromFile(std::string_view fileName) {
    return ConvertUtil::ToStr(GetBytesFromFile(fileName).value_or(Bytes()));
}

void FileUtils::WriteFileEnc(std::string_view fileName, std::string_view text) {
    Bytes content = ConvertUtil::ToByte(text);
    // Works in place on the converted copy, so the caller's text stays as it was.
    CEnc::Enc(content);
    files::writeAtomically(fileName, content);
}

std::string FileUtils::ReadFileEnc(std::string_view fileName) {
    Bytes content = files::tryRead(fileName).value_or(Bytes());
    CEnc::Dec(content);
    return ConvertUtil::ToStr(content);
}

void FileUtils::SaveTextureToFile(const Texture2D& image, std::string_view filePath) {
    files::writeAtomically(filePath, image.encodeToPng());
}

// Units are chosen before rounding: 1536 gives "1.50KB", while 1048575 is still below a megabyte
// and gives "1024.00KB". A negative count falls into the first branch and prints as bytes.
std::string FileUtils::ToNetSize(std::int64_t byteCount) {
    if (byteCount < kKilobyte) {
        return formatText("{0}B", byteCount);
    }
    const auto bytes = static_cast<double>(byteCount);
    return byteCount < kMegabyte ? formatText("{0:0.00}KB", bytes / kKilobyte)
                                 : formatText("{0:0.00}MB", bytes / kMegabyte);
}

} // namespace zel
