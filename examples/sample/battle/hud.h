#pragma once

#include "zel/base/ordered_map.h"
#include "zel/battle/core/bridge/defence_ui_layer.h"

#include <optional>

namespace zel::sample {

/// The values that the battle's HUD shows. Widgets read them when they draw.
class Hud : public IDefenceUILayer {
public:
    struct BossBar {
        int health = 0;
        int maxHealth = 0;
    };

    void refreshWeaponCd(int weaponIndexId, float cdPercent) override {
        weaponCooldowns[weaponIndexId] = cdPercent;
    }
    void updateHeroActiveSkillCd(float cdPercent) override { heroCooldown = cdPercent; }
    Vector3 getCurPushPosition() override { return m_pushPosition; }
    void setCurPushPosition(Vector3 position) override { m_pushPosition = position; }
    void updateBossHpNode(int hp, int maxHp) override { bossBar = BossBar{hp, maxHp}; }
    void hideBossHpNode() override { bossBar.reset(); }

    // The fractions that remain; the weapons' by index id.
    OrderedMap<int, float> weaponCooldowns;
    float heroCooldown = 0.0F;
    std::optional<BossBar> bossBar;

private:
    Vector3 m_pushPosition{};
};

} // namespace zel::sample
