#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Records in which developer tools describe asset lists and compare resource files.

namespace zel {

struct ABConfig {
    std::string type;
    std::vector<std::string> files;
    std::vector<std::string> local;
    std::vector<std::string> download;
};

struct ResDataRef {
    int type = 1;
    std::string abName;
    std::string abFileName;
    std::vector<std::string> templates;
};

struct ResCompareFile {
    /// Stamps `addTime` with the local time, as "MM-dd HH:mm:ss".
    ResCompareFile();

    std::string resOwne;
    std::string name;
    std::string resPlatform;
    std::string fileName;
    std::string resType;
    std::int64_t fileSize = 0;
    std::string fileHash;
    std::string fileMd5;
    std::string fileCrc;
    std::string addTime;
};

} // namespace zel
