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
    // An untyped load learns only now that a typed one has made this asset before.
    for (const Decoded& decoded : m_decoded[path]) {
        const std::shared_ptr<Asset> twin = decoded.asset.lock();
        if (const Asset *a = twin.get(), *b = asset.get(); twin && typeid(*a) == typeid(*b)) {
            asset = twin;
        }
    }
    m_decoded[path].push_back({type, asset});
    return asset;
}

std::vector<std::shared_ptr<Asset>> AssetSource::loadWithSubAssets(std::string_view path,
                                                                   AssetType type) {
    std::shared_ptr<Asset> main = load(path, type);
    if (!main) {
        main = load(path, AssetType::any());
    }
    if (!main) {
        return {};
    }
    std::vector<std::shared_ptr<Asset>> assets{main};
    for (const std::shared_ptr<Asset>& part : main->subAssets()) {
        // A part keeps the whole alive, so that the next load finds the same parts.
        assets.emplace_back(std::make_shared<std::pair<decltype(main), decltype(main)>>(main, part),
                            part.get());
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
        if (decoded.wanted == type) {
            return decoded.asset.lock();
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetSource::decode(std::string_view path, ByteView bytes, AssetType type) {
    if (m_decodingDepth == kMostDecodingDepth) {
        throw FormatError(formatText("{0}: its references run in a circle", path));
    }
    const Nesting nesting(m_decodingDepth);
    try {
        return TypeRegistry::current().decode(AssetFile(path, bytes, *this), type);
    } catch (const FormatError& error) {
        throw FormatError(formatText("{0}: {1}", path, error.what()));
    }
}

} // namespace zel
