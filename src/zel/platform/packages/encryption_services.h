#pragma once

#include "zel/base/bytes.h"

#include <optional>
#include <string>

namespace zel {

struct EncryptFileInfo {
    std::string bundleName;
    std::string filePath; ///< The bundle as it was built.

    /// What `filePath` is relative to, if anything. It must have no say in what is encrypted.
    std::string folder{};
};

/// Decides for each bundle of a package build whether it ships encrypted.
class IEncryptionServices {
public:
    virtual ~IEncryptionServices() = default;

    /// The bytes to ship in place of the file, or none to ship it plain. Throwing fails the build.
    [[nodiscard]] virtual std::optional<Bytes> Encrypt(const EncryptFileInfo& file) const = 0;
};

} // namespace zel
