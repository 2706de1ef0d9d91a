/*
 * Holds the table of fuzz targets, which ties each name to its input form and function, and the
 * check that those functions use for promises.
 */
#include "fuzz/targets/target.h"

#include <array>
#include <stdexcept>

namespace zel::fuzz {

std::span<const Target> allTargets() {
    using enum Target::Form;
    // Static, because the returned span points into this array.
    static constexpr auto kTargets = std::to_array<Target>({
        {"binary_tables", Binary, &runBinaryTables},
        {"bundle_container", Binary, &runBundleContainer},
        {"bundle_payload", Binary, &runBundlePayload},
        {"json_tables", Json, &runJsonTables},
        {"manifest", Json, &runManifest},
        {"packets", Binary, &runPackets},
        {"picture", Binary, &runPicture},
        {"signature", Binary, &runSignature},
        {"skeleton", Json, &runSkeleton},
        {"template", Json, &runTemplate},
        {"version_answer", Json, &runVersionAnswer},
        {"wav", Binary, &runWav},
    });
    return kTargets;
}

void require(bool holds, const char* promise) {
    if (!holds) {
        // `std::logic_error` is no base or relative of `zel::Error`, so `accepts` does not mistake
        // it for a refusal.
        throw std::logic_error(promise);
    }
}

} // namespace zel::fuzz
