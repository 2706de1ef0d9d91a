/*
 * Gives a decoder its file's content as text or JSON and resolves the references found in it. A
 * reference with the built-in prefix goes to the built-in resources; the others go back to the
 * source that the file came from.
 */
#include "zel/platform/assets/asset_file.h"

#include "zel/base/errors.h"
#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/platform/assets/asset_source.h"
#include "zel/platform/assets/built_in_resources.h"
#include "zel/platform/storage/files.h"
#include "zel/platform/storage/paths.h"

namespace zel {
namespace {

constexpr std::string_view kBuiltInPrefix = "builtin:";

} // namespace

std::string_view AssetFile::text() const {
    return files::textOf(m_bytes);
}

Json AssetFile::json() const {
    return Json::parse(text());
}

std::shared_ptr<Asset> AssetFile::load(std::string_view reference, AssetType type) const {
    std::shared_ptr<Asset> asset = find(reference, type);
    if (!asset) {
        throw FormatError(formatText("there is no {0} at \"{1}\"", type.name(), reference));
    }
    return asset;
}

std::shared_ptr<Asset> AssetFile::find(std::string_view reference, AssetType type) const {
    if (reference.starts_with(kBuiltInPrefix)) {
        return BuiltInResources::load(reference.substr(kBuiltInPrefix.size()), type);
    }
    // The last '#' splits off the sub-asset's name: in "Assets/Art/menu.json", "./ui.sheet#coin"
    // becomes "Assets/Art/ui.sheet" and "coin". Without a '#', mark is npos and substr keeps the
    // whole reference.
    const std::size_t mark = reference.rfind('#');
    std::string path(reference.substr(0, mark));
    if (path.starts_with("./") || path.starts_with("../")) {
        path = paths::normalized(paths::join(paths::folder(m_path), path));
    }
    return mark == std::string_view::npos
               ? m_source->load(path, type)
               : m_source->loadSubAsset(path, reference.substr(mark + 1), type);
}

} // namespace zel
