#pragma once

#include "zel/base/bytes.h"

#include <optional>

namespace zel {

/// Turns a manifest into its shipped form and back. Missing data throws `ArgumentNullError`.
class IManifestServices {
public:
    virtual ~IManifestServices() = default;

    [[nodiscard]] virtual Bytes ProcessManifest(std::optional<ByteView> data) const = 0;
    [[nodiscard]] virtual Bytes RestoreManifest(std::optional<ByteView> data) const = 0;
};

/// Scrambles with the product's `ManifestKey`. It hides and does not protect, and no package is
/// initialised with it.
class ZelManifestServices final : public IManifestServices {
public:
    [[nodiscard]] Bytes ProcessManifest(std::optional<ByteView> data) const override;
    [[nodiscard]] Bytes RestoreManifest(std::optional<ByteView> data) const override {
        return ProcessManifest(data);
    }

    /// XOR with the repeated key, which is its own inverse. An empty key throws `ArgumentError`.
    [[nodiscard]] static Bytes XorProcess(std::optional<ByteView> data, ByteView key);
    [[nodiscard]] static Bytes XorProcess(std::optional<ByteView> data, std::string_view key) {
        return XorProcess(data, asBytes(key));
    }
};

} // namespace zel
