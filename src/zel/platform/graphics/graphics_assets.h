#pragma once

#include "zel/platform/graphics/fwd.h"

#include <memory>

/// The decoders of pictures, sprites, materials and meshes: `docs/formats/graphics.md`.

namespace zel {

class AssetFile;
class SpriteSheet;

[[nodiscard]] std::shared_ptr<Texture2D> decodeTexture(const AssetFile& file);
[[nodiscard]] std::shared_ptr<Sprite> decodeSprite(const AssetFile& file);
[[nodiscard]] std::shared_ptr<SpriteSheet> decodeSpriteSheet(const AssetFile& file);
[[nodiscard]] std::shared_ptr<Material> decodeMaterial(const AssetFile& file);
[[nodiscard]] std::shared_ptr<Mesh> decodeMesh(const AssetFile& file);

} // namespace zel
