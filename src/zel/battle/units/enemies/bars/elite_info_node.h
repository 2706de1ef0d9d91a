#pragma once

#include "zel/battle/units/battle_base_node.h"
#include "zel/battle/units/fwd.h"
#include "zel/platform/graphics/fwd.h"
#include "zel/platform/tweens/tween.h"

#include <array>

namespace zel {

class SpriteMask;
class SpriteRenderer;
class WorldLabel;

/// An elite's health bar: a stack of coloured layers that empty one after another, with their
/// count.
///
/// Its template has the descendants "hpNode", "lblHp", "imageHp1" (the layer below), "imageHp2"
/// (the current layer) and "imageHpMask", whose child the current layer is.
class EliteInfoNode : public BattleBaseNode {
public:
    /// The number of colours, after which they repeat.
    static constexpr int HpSpriteNum = 5;

    void initInfoNode(EnemyNode& enemyNode);
    void updateEnemyInfo();

protected:
    void onCtor() override;

private:
    /// How the template shows one of the two images, which is how a bar without layers does.
    struct PlainLook {
        [[nodiscard]] static PlainLook of(const SpriteRenderer& renderer);
        void restore(SpriteRenderer& renderer) const;

        std::shared_ptr<Sprite> sprite;
        bool isShown = false;
    };

    void updateHpNode();
    void showLayer(int layer);
    /// Sprites count from 1; 0 hides the renderer.
    void SetHpImage(SpriteRenderer& renderer, int spriteNumber) const;
    void snapFill(float fill) const;
    void slideFill(float fill);

    Life<EnemyNode> m_enemyNode;
    Ref<SceneObject> m_hpNode;
    Ref<WorldLabel> m_lblHpNum;
    Ref<SpriteRenderer> m_imgHp1;
    Ref<SpriteRenderer> m_imgHp2;
    Ref<SpriteMask> m_spriteMask;
    std::array<std::shared_ptr<Sprite>, HpSpriteNum> m_hpSpriteList;
    PlainLook m_plainHp1;
    PlainLook m_plainHp2;
    int m_layerCount = 0;
    int m_lastLayer = -1;
    float m_lastFill = -1.0F;
    Sequence m_hpUpdateSequence;
};

} // namespace zel
