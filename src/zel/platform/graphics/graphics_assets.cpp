/*
 * Turns asset files into textures, sprites, sheets, materials and meshes. JSON is first read into
 * plain structs through their `savedFields`, and the asset is then built from those, so a struct
 * holds the file's layout and the asset's own code checks the content. Pictures are decoded from
 * their bytes, with an optional companion file for settings. Sprites, materials and meshes are
 * built inside `buildFromFile`, which turns argument errors into format errors.
 */
#include "zel/platform/graphics/graphics_assets.h"

#include "zel/base/format.h"
#include "zel/base/json.h"
#include "zel/base/numbers.h"
#include "zel/platform/assets/asset_file.h"
#include "zel/platform/assets/asset_source.h"
#include "zel/platform/graphics/materials/material.h"
#include "zel/platform/graphics/textures/image_codec.h"
#include "zel/platform/graphics/textures/sprite_sheet.h"
#include "zel/platform/graphics/textures/texture_2d.h"
#include "zel/platform/templates/saved_fields.h"

namespace zel {
namespace {

constexpr std::string_view kSettingsEnding = ".settings";

/// The optional companion file of a picture.
struct PictureSettings {
    // These defaults hold for a picture without a settings file.
    TextureFormat format = TextureFormat::RGBA32;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;
    Sprite::Layout layout;

    void savedFields(SavedFields& fields) {
        fields("format", format);
        fields("filterMode", filterMode);
        fields("wrapMode", wrapMode);
        // The layout's rect is not read from the file, because `decodeSprite` sets it from the
        // texture's size.
        fields("pivot", layout.pivot);
        fields("pixelsPerUnit", layout.pixelsPerUnit);
        fields("border", layout.border);
    }
};

// One sprite of a sheet. Without a pivot it takes the sheet's, and `offset` counts only when
// `fullSize` is given.
struct SheetEntry {
    std::string name;
    Rect rect;
    std::optional<Vector2> pivot;
    Vector4 border{};
    std::optional<Vector2> fullSize;
    Vector2 offset{};

    void savedFields(SavedFields& fields) {
        fields("name", name);
        fields("rect", rect);
        fields("pivot", pivot);
        fields("border", border);
        fields("fullSize", fullSize);
        fields("offset", offset);
    }
};

// The content of a sheet's file: one texture, pivot and scale for all entries, while borders
// belong to the single entry.
struct SheetFile {
    std::shared_ptr<Texture2D> texture;
    Sprite::Layout shared;
    std::vector<SheetEntry> sprites;

    void savedFields(SavedFields& fields) {
        fields("texture", texture);
        fields("pivot", shared.pivot);
        fields("pixelsPerUnit", shared.pixelsPerUnit);
        fields("sprites", sprites);
        // This has to come after the texture is read, since it looks at the result.
        fields.expect(texture != nullptr, "a sheet needs a texture");
    }

    [[nodiscard]] Sprite::Layout layoutOf(const SheetEntry& entry) const {
        Sprite::Layout layout{entry.rect, entry.pivot.value_or(shared.pivot), shared.pixelsPerUnit,
                              entry.border, std::nullopt};
        // Without a full size the sprite stays untrimmed, and an offset in the file has no effect.
        if (entry.fullSize) {
            layout.trim = {*entry.fullSize, entry.offset};
        }
        return layout;
    }
};

/// One member of a material's file: an object of values by property name.
template <class Value, auto kSet>
struct PropertyGroup {
    const Json* members;
    PropertyBlock* block;

    void savedFields(SavedFields& fields) const {
        // Property names differ from shader to shader, so the names come from the JSON object
        // itself. Each value is read under its name and then passed to the setter given as `kSet`.
        for (const Json::Member& member : members->asObject()) {
            Value value{};
            fields(member.key, value);
            (block->*kSet)(PropertyId(member.key), value);
        }
    }
};

// Value type and setter must fit together, as `float` does with `setFloat`. The group writes
// straight into `block`, so a value is in place as soon as it is read.
template <class Value, auto kSet>
void listProperties(SavedFields& fields, const Json& file, std::string_view group,
                    PropertyBlock& block) {
    PropertyGroup<Value, kSet> properties{file.find(group), &block};
    fields(group, properties);
}

// Adds reading to a vertex and no data of its own, so it can be passed wherever a `Vertex` is
// expected.
struct SavedVertex : Vertex {
    void savedFields(SavedFields& fields) {
        fields("position", position);
        fields("uv", uv);
        fields("color", color);
    }
};

// The indexes are taken as they stand here and checked in `decodeMesh`, when the triangles are
// added.
struct MeshFile {
    std::vector<SavedVertex> vertices;
    std::vector<std::array<int, 3>> triangles;

    void savedFields(SavedFields& fields) {
        fields("vertices", vertices);
        fields("triangles", triangles);
    }
};

PictureSettings settingsOf(const AssetFile& picture) {
    PictureSettings settings;
    // The ending follows the whole path, extension included: "hero.png" has its settings in
    // "hero.png.settings".
    const std::string path = std::string(picture.path()).append(kSettingsEnding);
    // A missing companion file is no error and leaves the defaults.
    if (const std::optional<Bytes> bytes = picture.source().readFile(path)) {
        readSavedFields(AssetFile(path, *bytes, picture.source()).json(), settings);
    }
    return settings;
}

/// What is a caller's mistake in code is a fault of the file here.
template <class Build>
auto buildFromFile(Build build) {
    // Exceptions other than `ArgumentError` pass through unchanged.
    try {
        return build();
    } catch (const ArgumentError& error) {
        throw FormatError(error.what());
    }
}

std::shared_ptr<Sprite> cutSprite(const std::shared_ptr<Texture2D>& texture,
                                  const Sprite::Layout& layout) {
    return buildFromFile([&] { return std::make_shared<Sprite>(texture, layout); });
}

} // namespace

std::shared_ptr<Texture2D> decodeTexture(const AssetFile& file) {
    const PictureSettings settings = settingsOf(file);
    // The format is needed to construct the texture, while filter and wrap mode are set
    // afterwards.
    auto texture = std::make_shared<Texture2D>(decodeImage(file.bytes()), settings.format);
    texture->filterMode = settings.filterMode;
    texture->wrapMode = settings.wrapMode;
    return texture;
}

std::shared_ptr<Sprite> decodeSprite(const AssetFile& file) {
    // The same path is loaded as a texture through the source, so this decoder never touches the
    // picture's bytes.
    const auto texture = file.source().load<Texture2D>(file.path());
    Sprite::Layout layout = settingsOf(file).layout;
    // The sprite covers the whole picture: one of 64 by 32 pixels gets the rect (0, 0, 64, 32).
    layout.rect = {0.0F, 0.0F, toFloat(deref(texture).width()), toFloat(texture->height())};
    return cutSprite(texture, layout);
}

std::shared_ptr<SpriteSheet> decodeSpriteSheet(const AssetFile& file) {
    SheetFile sheet;
    readSavedFields(file.json(), sheet, &file);
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Sprites keep the order of the file. One bad entry fails the whole sheet, as the exception
    // leaves this loop.
    for (const SheetEntry& entry : sheet.sprites) {
        sprites.push_back(cutSprite(sheet.texture, sheet.layoutOf(entry)));
        sprites.back()->name(entry.name);
    }
    return std::make_shared<SpriteSheet>(std::move(sprites));
}

std::shared_ptr<Material> decodeMaterial(const AssetFile& file) {
    const Json content = file.json();
    // The name is read ahead of the other fields because the groups below need an existing
    // material to write into.
    std::string shaderName = content.at("shader").asString();
    const auto material = buildFromFile([&] { return Material::create(shaderName); });
    const auto list = [&](SavedFields& fields) {
        fields("shader", shaderName);
        // The material already holds its shader's defaults, which these values replace. Floats,
        // colours and vectors share one store, so a name listed in several of these groups keeps
        // the value of the last.
        listProperties<float, &PropertyBlock::setFloat>(fields, content, "floats", *material);
        listProperties<Color, &PropertyBlock::setColor>(fields, content, "colors", *material);
        listProperties<Vector4, &PropertyBlock::setVector>(fields, content, "vectors", *material);
        listProperties<std::shared_ptr<Texture>, &PropertyBlock::setTexture>(fields, content,
                                                                             "textures", *material);
    };
    readSavedFields(content, list, &file);
    return material;
}

std::shared_ptr<Mesh> decodeMesh(const AssetFile& file) {
    MeshFile content;
    readSavedFields(file.json(), content);
    return buildFromFile([&] {
        auto mesh = std::make_shared<Mesh>();
        // Vertices go in first, since `addTriangle` accepts only indexes of vertices that exist.
        for (const Vertex& vertex : content.vertices) {
            mesh->addVertex(vertex);
        }
        for (const auto& [first, second, third] : content.triangles) {
            mesh->addTriangle(first, second, third);
        }
        return mesh;
    });
}

} // namespace zel
