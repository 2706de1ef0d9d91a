#include "zel/battle/units/enemies/bars/elite_info_node.h"

#include "zel/base/format.h"
#include "zel/battle/core/attributes/attributes_data.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/constants/battle_paths.h"
#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/units/enemies/enemy_node.h"
#include "zel/platform/graphics/drawing/sorting_group.h"
#include "zel/platform/graphics/renderers/sprite_mask.h"
#include "zel/platform/graphics/renderers/sprite_renderer.h"
#include "zel/platform/text/world_label.h"
#include "zel/services/resources/ui_util.h"

#include <algorithm>

namespace zel {

using cfg::battle::AttributeType;

namespace {

constexpr float kLayerWidth = 158.0F;
constexpr float kFullMaskX = -79.0F;
constexpr float kSlideSeconds = 0.15F; ///< Engine time.
constexpr int kSortingOrderCount = 20000;

/// The colours run 5, 4, 3, 2, 1, 5, ... from the last layer up; below it there is none.
int spriteNumberOf(int layer) {
    return layer < 0 ? 0 : EliteInfoNode::HpSpriteNum - layer % EliteInfoNode::HpSpriteNum;
}

/// The mask moves left by this much and the layer right, so that the layer seems to stand still.
float emptyWidth(float fill) {
    return (1.0F - fill) * kLayerWidth;
}

} // namespace

EliteInfoNode::PlainLook EliteInfoNode::PlainLook::of(const SpriteRenderer& renderer) {
    return {renderer.sprite, renderer.sceneObject().activeSelf()};
}

void EliteInfoNode::PlainLook::restore(SpriteRenderer& renderer) const {
    renderer.sprite = sprite;
    renderer.sceneObject().setActive(isShown);
}

void EliteInfoNode::onCtor() {
    m_hpNode = self("hpNode");
    m_hpNode->setActive(false);
    m_lblHpNum = self<WorldLabel>("lblHp");
    m_imgHp1 = self<SpriteRenderer>("imageHp1");
    m_imgHp2 = self<SpriteRenderer>("imageHp2");
    m_spriteMask = self<SpriteMask>("imageHpMask");
    m_plainHp1 = PlainLook::of(*m_imgHp1);
    m_plainHp2 = PlainLook::of(*m_imgHp2);
}

void EliteInfoNode::initInfoNode(EnemyNode& enemyNode) {
    m_enemyNode = enemyNode;
    if (const Ref<SortingGroup> group = self<SortingGroup>()) {
        group->sortingOrder = enemyNode.enemyId() % kSortingOrderCount;
    }
    m_layerCount = BattleAOT::DefenceLayer().GetEnemyMaxHpNum(enemyNode.enemyId());
    for (int index = 0; index < HpSpriteNum; ++index) {
        checkedAt(m_hpSpriteList, index) =
            UiUtil::loadSprite(formatText(BattleConstants::Img::EliteHp, index + 1));
    }
    // A bar from the pool still has its last enemy's colours.
    m_plainHp1.restore(*m_imgHp1);
    m_plainHp2.restore(*m_imgHp2);
    m_lblHpNum->sceneObject().setActive(true);
    m_lastLayer = -1;
    m_lastFill = -1.0F;
    updateEnemyInfo();
}

void EliteInfoNode::updateEnemyInfo() {
    const bool isShown = m_enemyNode && !m_enemyNode->isDead() &&
                         m_enemyNode->enemyData()->monsterType() == cfg::battle::MonsterType::Elite;
    m_hpNode->setActive(isShown);
    if (isShown) {
        updateHpNode();
    }
}

void EliteInfoNode::updateHpNode() {
    const AttributesData& values = *m_enemyNode->attributes();
    const int health = values.getAttrIntValue(AttributeType::HealthPoint);
    const int maximum = values.getAttrIntValue(AttributeType::MaxHealthPoint);
    m_hpUpdateSequence.kill();
    if (m_layerCount <= 0) {
        snapFill(maximum != 0 ? toFloat(health) / toFloat(maximum) : 0.0F);
        m_lblHpNum->sceneObject().setActive(false);
        return;
    }
    const int perLayer = std::max(maximum / m_layerCount, 1);
    const int layer = std::clamp(health / perLayer, 0, m_layerCount - 1);
    showLayer(layer);
    slideFill(toFloat(health - perLayer * layer) / toFloat(perLayer));
}

void EliteInfoNode::showLayer(int layer) {
    // By the layer, not by its colours: they repeat every five layers, and a hit across five of
    // them still changes the count beside them, and on reaching the last layer hides the one below.
    if (layer != std::exchange(m_lastLayer, layer)) {
        m_lblHpNum->text(layer > 0 ? formatText("x{0}", layer + 1) : "");
        SetHpImage(*m_imgHp2, spriteNumberOf(layer));
        SetHpImage(*m_imgHp1, spriteNumberOf(layer - 1));
    }
}

void EliteInfoNode::SetHpImage(SpriteRenderer& renderer, int spriteNumber) const {
    renderer.sceneObject().setActive(spriteNumber > 0);
    if (spriteNumber > 0) {
        renderer.sprite = checkedAt(m_hpSpriteList, spriteNumber - 1);
    }
}

void EliteInfoNode::snapFill(float fill) const {
    m_spriteMask->transform().localPosition({kFullMaskX - emptyWidth(fill), 0.0F, 0.0F});
    m_imgHp2->transform().localPosition({emptyWidth(fill), 0.0F, 0.0F});
}

void EliteInfoNode::slideFill(float fill) {
    // A fuller layer is a new one, and starts full.
    if (std::exchange(m_lastFill, fill) < fill) {
        snapFill(1.0F);
    }
    const float gap = emptyWidth(fill);
    m_hpUpdateSequence = Sequence::create();
    m_hpUpdateSequence.append(
        Tween::localMove(m_spriteMask->transform(), Axis::X, kFullMaskX - gap, kSlideSeconds));
    m_hpUpdateSequence.join(Tween::localMove(m_imgHp2->transform(), Axis::X, gap, kSlideSeconds));
}

} // namespace zel
