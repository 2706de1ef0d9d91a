#pragma once

#include "zel/platform/graphics/textures/sprite.h"

namespace zel {

/// Named sprites cut from one texture. They are its sub-assets: "hero.sheet#walk_0".
class SpriteSheet final : public Asset {
public:
    explicit SpriteSheet(std::vector<std::shared_ptr<Sprite>> sprites)
        : m_sprites(std::move(sprites)) {}

    [[nodiscard]] const std::vector<std::shared_ptr<Sprite>>& sprites() const { return m_sprites; }

    [[nodiscard]] std::vector<std::shared_ptr<Asset>> subAssets() const override {
        return {m_sprites.begin(), m_sprites.end()};
    }

private:
    std::vector<std::shared_ptr<Sprite>> m_sprites;
};

} // namespace zel
