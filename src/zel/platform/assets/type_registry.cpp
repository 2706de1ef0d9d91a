/*
 * Keeps the component types and file formats that the running engine knows, and picks the decoders
 * for a file. Components are found by name or by class, through two maps to the same records.
 * Decoding gathers the formats whose ending fits the path and tries them in turn until one gives
 * an asset that the wanted type accepts.
 */
#include "zel/platform/assets/type_registry.h"

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/base/text.h"
#include "zel/platform/assets/text_asset.h"
#include "zel/platform/engine/engine_local.h"

#include <algorithm>

namespace zel {
namespace {

struct CoreRegistry : TypeRegistry {
    CoreRegistry() { registerCoreTypes(*this); }
};

EngineLocal<CoreRegistry> registry;

} // namespace

TypeRegistry& TypeRegistry::current() {
    return *registry;
}

void TypeRegistry::addComponent(ComponentType type) {
    // Adding a class again under the same name changes nothing and keeps the first record.
    if (const ComponentType* const present = findComponent(type.name)) {
        if (present->key != type.key) {
            throw ArgumentError(formatText("The component name \"{0}\" is taken by {1}.", type.name,
                                           present->key.fullName()));
        }
        return;
    }
    auto added = std::make_unique<ComponentType>(type);
    // This map only borrows the record. The pointer stays valid after the move below, which
    // changes the owner but not the object.
    m_componentsByClass.insert(type.key.fullName(), added.get());
    m_componentsByName.insert(type.name, std::move(added));
}

void TypeRegistry::addDecoder(AssetType type, Extensions extensions, Decoder decode) {
    for (const std::string_view extension : extensions) {
        // Keeps longer endings first and equal ones in the order of adding: ".sheet.json" goes
        // before ".json", and a second ".json" behind the first.
        const auto firstShorter = std::ranges::find_if(m_formats, [&](const FileFormat& format) {
            return format.extension.size() < extension.size();
        });
        m_formats.insert(firstShorter, {std::string(extension), type, decode});
    }
}

const ComponentType* TypeRegistry::findComponent(std::string_view name) const {
    const std::unique_ptr<ComponentType>* const type = m_componentsByName.find(name);
    return type != nullptr ? type->get() : nullptr;
}

const ComponentType* TypeRegistry::findComponent(const std::type_info& type) const {
    try {
        return m_componentsByClass.valueOr(TypeKey(type).fullName());
    } catch (const ArgumentError&) {
        return nullptr; // A class without a key cannot have been added.
    }
}

std::shared_ptr<Asset> TypeRegistry::decode(const AssetFile& file, AssetType type) const {
    const std::vector<FileFormat> formats = formatsFor(file.path(), type);
    // The bytes are copied because the file's view of them ends with this call. A specific class
    // without a fitting format falls through to null instead.
    if (type == AssetType::of<TextAsset>() || (formats.empty() && type == AssetType::any())) {
        return std::make_shared<TextAsset>(Bytes(file.bytes().begin(), file.bytes().end()));
    }
    for (const FileFormat& format : formats) {
        // A null result is not accepted, so a decoder that declines passes the file on to the next
        // format. A FormatError ends the search.
        if (std::shared_ptr<Asset> asset = format.decode(file); type.accepts(asset.get())) {
            return asset;
        }
    }
    return nullptr;
}

std::vector<TypeRegistry::FileFormat> TypeRegistry::formatsFor(std::string_view path,
                                                               AssetType type) const {
    const std::string lowerPath = toLowerAscii(path);
    std::vector<FileFormat> formats;
    for (const FileFormat& format : m_formats) {
        if (lowerPath.ends_with(format.extension)) {
            // A format for exactly this type is used alone, even when longer endings come before
            // it.
            if (format.type == type) {
                return {format};
            }
            formats.push_back(format);
        }
    }
    return formats;
}

bool TypeRegistry::readSavedAsset(const AssetFile& file, AssetType type,
                                  const FieldListing& listFields) {
    Json content = file.json();
    if (const Json* const named = content.find("type")) {
        // A file of another class is declined rather than treated as malformed, so that decode can
        // try the next format with the same ending.
        if (*named != Json(type.name())) {
            return false;
        }
        std::erase_if(content.asObject(), [](const auto& member) { return member.key == "type"; });
    }
    readSavedFields(content, listFields, &file);
    return true;
}

} // namespace zel
