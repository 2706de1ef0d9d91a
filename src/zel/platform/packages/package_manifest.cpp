/*
 * Reads, checks and writes the list of bundles that makes up one version of a package. Parsed and
 * freshly built manifests both go through the constructor, so the same rules hold for either. It
 * fills two indexes, from bundle name and from asset location to a position in the bundle list,
 * and the lookups afterwards rely on them. A lookup typically starts from a location, finds its
 * bundle and then follows the dependency names to everything that must be open with it.
 */
#include "zel/platform/packages/package_manifest.h"

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/base/ordered_set.h"

#include <algorithm>
#include <utility>

namespace zel {

namespace {

// Written by `toJson` and demanded by `parse`; a manifest with any other number is refused.
constexpr int kFormatVersion = 1;
constexpr std::size_t kMaxNameLength = 100;
constexpr std::size_t kHashDigits = 64;

/// A bundle is held in memory whole. The bound also keeps sums of sizes from overflowing.
constexpr std::int64_t kMaxBundleBytes = std::int64_t{1} << 31;

// Compares ASCII ranges directly, so the result does not depend on the locale as that of
// `std::isalnum` does.
bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

void requireSafeName(std::string_view name) {
    if (!PackageManifest::isSafeName(name)) {
        throw FormatError(formatText("'{0}' is not a valid package name or version.", name));
    }
}

// The hash becomes a file name through `BundleInfo::fileName`, so this check also keeps separators
// and dots out of paths. Upper-case digits are refused, which leaves one spelling for each hash.
bool isHash(std::string_view text) {
    return text.size() == kHashDigits &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::vector<std::string> readTexts(const Json& list) {
    std::vector<std::string> texts;
    for (const Json& item : list.asArray()) {
        texts.push_back(item.asString());
    }
    return texts;
}

BundleInfo readBundle(const Json& json) {
    // Read as 64 bits, because a CRC such as 4294967295 does not fit a signed 32-bit integer. The
    // range check comes before the cast, which would otherwise turn -1 into that same value.
    const std::int64_t crc = json.at("crc").asInt64();
    if (!std::in_range<std::uint32_t>(crc)) {
        throw FormatError("A bundle's CRC is out of range.");
    }
    return {.name = json.at("name").asString(),
            .size = json.at("size").asInt64(),
            .hash = json.at("hash").asString(),
            .crc = static_cast<std::uint32_t>(crc),
            .isEncrypted = json.at("encrypted").asBool(),
            .assets = readTexts(json.at("assets")),
            .dependencies = readTexts(json.at("dependencies"))};
}

Json writeBundle(const BundleInfo& bundle) {
    return Json::Object{
        {"name", bundle.name},
        {"size", bundle.size},
        {"hash", bundle.hash},
        {"crc", bundle.crc},
        {"encrypted", bundle.isEncrypted},
        {"assets", Json::Array(bundle.assets.begin(), bundle.assets.end())},
        {"dependencies", Json::Array(bundle.dependencies.begin(), bundle.dependencies.end())}};
}

} // namespace

PackageManifest::PackageManifest(std::string packageName, std::string version,
                                 std::vector<BundleInfo> bundles)
    : m_packageName(std::move(packageName)),
      m_version(std::move(version)),
      m_bundles(std::move(bundles)) {
    requireSafeName(m_packageName);
    requireSafeName(m_version);
    // All names are indexed before any dependency is looked up, so a bundle may depend on one that
    // comes later in the list.
    for (std::size_t index = 0; index < m_bundles.size(); ++index) {
        indexBundle(index);
    }
    for (const BundleInfo& bundle : m_bundles) {
        for (const std::string& dependency : bundle.dependencies) {
            if (!m_bundleByName.contains(dependency)) {
                throw FormatError(formatText("Bundle '{0}' depends on the unknown bundle '{1}'.",
                                             bundle.name, dependency));
            }
        }
    }
}

// The indexes hold positions and not pointers, so they stay right when a manifest is copied or
// moved.
void PackageManifest::indexBundle(std::size_t index) {
    const BundleInfo& bundle = m_bundles[index];
    // A size of zero and one of exactly `kMaxBundleBytes` both pass.
    if (!isHash(bundle.hash) || bundle.size < 0 || bundle.size > kMaxBundleBytes) {
        throw FormatError(formatText("Bundle '{0}' has an invalid hash or size.", bundle.name));
    }
    if (!m_bundleByName.insert(bundle.name, index)) {
        throw FormatError(formatText("Bundle '{0}' is listed twice.", bundle.name));
    }
    // An asset may be in one bundle only, even within a single list; otherwise a location would
    // not tell which bundle to open.
    for (const std::string& location : bundle.assets) {
        if (!m_bundleByLocation.insert(location, index)) {
            throw FormatError(formatText("Asset '{0}' is listed twice.", location));
        }
    }
}

PackageManifest PackageManifest::parse(std::string_view json) {
    const Json root = Json::parse(json);
    // Checked before the bundles are read, so that a manifest of another format is reported as
    // such and not as one with a missing field.
    if (root.at("format").asInt() != kFormatVersion) {
        throw FormatError("The manifest has an unknown format version.");
    }
    std::vector<BundleInfo> bundles;
    for (const Json& bundle : root.at("bundles").asArray()) {
        bundles.push_back(readBundle(bundle));
    }
    // The values are still unchecked here; the constructor that this return calls refuses unsafe
    // names, bad hashes and unknown dependencies.
    return {root.at("package").asString(), root.at("version").asString(), std::move(bundles)};
}

std::string PackageManifest::toJson() const {
    Json::Array bundles;
    for (const BundleInfo& bundle : m_bundles) {
        bundles.push_back(writeBundle(bundle));
    }
    const Json root = Json::Object{{"format", kFormatVersion},
                                   {"package", m_packageName},
                                   {"version", m_version},
                                   {"bundles", std::move(bundles)}};
    return root.dump(2) + '\n';
}

// The first character must be a letter or digit, which rules out ".." and hidden files. So
// "1.0-rc_2" passes, while "../x" fails at its first character and "a/b" at the slash.
bool PackageManifest::isSafeName(std::string_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && isLetterOrDigit(name.front()) &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return isLetterOrDigit(c) || c == '.' || c == '-' || c == '_';
           });
}

// "base" and "1.2" give "base_1.2.json".
std::string PackageManifest::fileName(std::string_view packageName, std::string_view version) {
    requireSafeName(packageName);
    requireSafeName(version);
    return formatText("{0}_{1}.json", packageName, version);
}

std::string PackageManifest::versionFileName(std::string_view packageName) {
    requireSafeName(packageName);
    return formatText("{0}.version", packageName);
}

// The pointer leads into this manifest's own list, so it must not be used after the manifest is
// gone.
const BundleInfo* PackageManifest::findBundleOf(std::string_view location) const {
    const std::size_t* const index = m_bundleByLocation.find(location);
    return index != nullptr ? &m_bundles[*index] : nullptr;
}

std::vector<const BundleInfo*> PackageManifest::withDependencies(const BundleInfo& bundle) const {
    std::vector<const BundleInfo*> needed;
    // Example: if A needs B and C, and B needs C and A, the set grows from A to A, B, C, and the
    // repeated names add nothing. The given bundle must be one of this manifest's; the
    // dependencies were all resolved by the constructor.
    OrderedSet<std::size_t> reached{m_bundleByName.at(bundle.name)};
    // The walk reaches what it inserts, and each bundle once, so a cycle does no harm.
    for (const std::size_t index : reached) {
        needed.push_back(&m_bundles[index]);
        for (const std::string& dependency : m_bundles[index].dependencies) {
            reached.insert(m_bundleByName.at(dependency));
        }
    }
    return needed;
}

} // namespace zel
