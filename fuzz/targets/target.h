#pragma once

#include "zel/base/bytes.h"

/// What the fuzz targets share; see docs/fuzzing.md.

namespace zel::fuzz {

/// One reader of outside bytes, and a use of what it has read.
struct Target {
    enum class Form : std::uint8_t { Binary, Json };

    std::string_view name; ///< Also that of its folder in `fuzz/seeds`.
    Form form;

    /// Whether the reader accepted the input. It catches only the errors that the reader documents,
    /// so whatever it throws is a finding.
    bool (*run)(ByteView input);
};

[[nodiscard]] std::span<const Target> allTargets();

/// Throws unless a promise of the reader holds. The error is of no kind that the library catches.
void require(bool holds, const char* promise);

/// False when `read` throws a `Refusal` or one of the `Others`.
template <class Refusal, class... Others>
bool accepts(const auto& read) {
    try {
        if constexpr (sizeof...(Others) > 0) {
            return accepts<Others...>(read);
        } else {
            read();
            return true;
        }
    } catch (const Refusal&) {
        return false;
    }
}

// table_targets.cpp
bool runJsonTables(ByteView input);
bool runBinaryTables(ByteView input);

// package_targets.cpp
bool runBundlePayload(ByteView input);
bool runBundleContainer(ByteView input);
bool runManifest(ByteView input);
bool runSignature(ByteView input);

// network_targets.cpp
bool runVersionAnswer(ByteView input);
bool runPackets(ByteView input);

// asset_targets.cpp
bool runTemplate(ByteView input);
bool runSkeleton(ByteView input);
bool runPicture(ByteView input);
bool runWav(ByteView input);

} // namespace zel::fuzz
