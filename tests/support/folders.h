#pragma once

#include <string>
#include <string_view>

namespace zel::test {

/// A path below the root of the source tree.
[[nodiscard]] std::string sourcePath(std::string_view relativePath);

/// A path below the root of the build tree.
[[nodiscard]] std::string buildPath(std::string_view relativePath);

/// A new, empty folder that is deleted with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] std::string path(std::string_view relativePath) const;

    /// Writes a file and the folders above it, and gives its full path.
    std::string write(std::string_view relativePath, std::string_view content) const;

private:
    std::string m_path;
};

} // namespace zel::test
