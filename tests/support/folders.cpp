#include "support/folders.h"

#include "zel/base/errors.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zel::test {

namespace fs = std::filesystem;

std::string sourcePath(std::string_view relativePath) {
    return fs::path(ZEL_SOURCE_FOLDER) / relativePath;
}

std::string buildPath(std::string_view relativePath) {
    return fs::path(ZEL_BUILD_FOLDER) / relativePath;
}

TempFolder::TempFolder() : m_path(fs::temp_directory_path() / "zel-XXXXXX") {
    if (mkdtemp(m_path.data()) == nullptr) {
        throw IoError("Cannot create " + m_path);
    }
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TempFolder::path(std::string_view relativePath) const {
    return fs::path(m_path) / relativePath;
}

std::string TempFolder::write(std::string_view relativePath, std::string_view content) const {
    const fs::path file = path(relativePath);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

} // namespace zel::test
