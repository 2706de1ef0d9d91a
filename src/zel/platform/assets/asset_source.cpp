/*
 * Loads assets by path and gives out the same object for as long as someone holds it. A load looks
 * among the weak records of its path first, then reads the bytes and has the type registry decode
 * them. Decoders may call back into the same source for files they refer to, so loads nest.
 * Sub-assets are taken from the loaded main asset and filtered by type.
 */
#include "zel/platform/assets/asset_source.h"

#include "zel/base/format.h"
#include "zel/platform/assets/asset_file.h"
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/storage/paths.h"

namespace zel {
namespace {

/// No sound chain of references is this long, and every ring of them is.
constexpr int kMostDecodingDepth = 16;

/// Counts one level of nesting while it lives.
class Nesting {
public:
    explicit Nesting(int& depth) : m_depth(&depth) { ++*m_depth; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --*m_depth; }

private:
    int* m_depth;
};

bool areOfOneClass(const Asset& a, const Asset& b) {
    return typeid(a) == typeid(b);
}

/// A handle to the part that keeps the whole alive too, so that later loads find the same parts.
std::shared_ptr<Asset> tieToWhole(const std::shared_ptr<Asset>& part,
                                  const std::shared_ptr<Asset>& whole) {
    // The handle points at the part, but its count belongs to an array that holds both part and
    // whole. Were the whole dropped, its record would expire and the next load would decode new
    // parts.
    return {std::make_shared<std::array<std::shared_ptr<Asset>, 2>>(std::array{part, whole}),
            part.get()};
}

} // namespace

AssetSource::~AssetSource() = default;

std::shared_ptr<Asset> AssetSource::load(std::string_view path, AssetType type) {
    if (std::shared_ptr<Asset> known = findDecoded(path, type)) {
        return known;
    }
    const std::optional<Bytes> bytes = readFile(path);
    std::shared_ptr<Asset> asset = bytes ? decode(path, *bytes, type) : nullptr;
    if (!asset) {
        return nullptr;
    }
    if (asset->name().empty()) {
        asset->name(std::string(paths::stem(path)));
    }
    // A load as a base class learns only now whether this asset has been made before.
    for (const Decoded& decoded : m_decoded[path]) {
        // A clip loaded as AudioClip and then as any type is decoded twice, but the second object
        // is dropped here in favour of the first.
        if (auto twin = decoded.asset.lock(); twin && areOfOneClass(*twin, *asset)) {
            asset = std::move(twin);
        }
    }
    m_decoded[path].push_back({type, asset});
    return asset;
}

std::vector<std::shared_ptr<Asset>> AssetSource::loadWithSubAssets(std::string_view path,
                                                                   AssetType type) {
    std::shared_ptr<Asset> main = load(path, type);
    // The file may hold the type only as a part, so its main asset is loaded as whatever it is.
    // The filter at the end removes it again if it does not fit.
    if (!main) {
        main = load(path, AssetType::any());
    }
    if (!main) {
        return {};
    }
    std::vector<std::shared_ptr<Asset>> assets{main};
    for (const std::shared_ptr<Asset>& part : main->subAssets()) {
        assets.push_back(tieToWhole(part, main));
    }
    std::erase_if(assets, [type](const auto& asset) { return !type.accepts(asset.get()); });
    return assets;
}

std::shared_ptr<Asset> AssetSource::loadSubAsset(std::string_view path, std::string_view name,
                                                 AssetType type) {
    for (const std::shared_ptr<Asset>& asset : loadWithSubAssets(path, type)) {
        if (asset->name() == name) {
            return asset;
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetSource::findDecoded(std::string_view path, AssetType type) {
    std::vector<Decoded>* const known = m_decoded.find(path);
    if (known == nullptr) {
        return nullptr;
    }
    std::erase_if(*known, [](const Decoded& decoded) { return decoded.asset.expired(); });
    for (const Decoded& decoded : *known) {
        // The types must be equal, not just compatible, because the wanted type also decides which
        // decoder is chosen.
        if (decoded.wanted == type) {
            return decoded.asset.lock();
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetSource::decode(std::string_view path, ByteView bytes, AssetType type) {
    // Sixteen decodes may be nested; the seventeenth throws. A file that refers to itself gets
    // there because its asset is recorded only after decoding, so each round decodes it again.
    if (m_decodingDepth == kMostDecodingDepth) {
        throw FormatError(formatText("{0}: its references run in a circle", path));
    }
    // Undone on a throw too, so that failed loads do not use up depth for later ones.
    const Nesting nesting(m_decodingDepth);
    try {
        return TypeRegistry::current().decode(AssetFile(path, bytes, *this), type);
    } catch (const FormatError& error) {
        // Each level adds its own path: an error in b.json, loaded by a.json, reads "a.json:
        // b.json: ...".
        throw FormatError(formatText("{0}: {1}", path, error.what()));
    }
}

} // namespace zel
