#include "support/test_battle.h"

#include "zel/battle/core/enemies/enemy_data.h"
#include "zel/battle/core/enemies/group_data.h"
#include "zel/services/device/screen_mgr.h"
#include "zel/services/log/log_util.h"
#include "zel/services/resources/resource_mgr.h"
#include "zel/services/scene/game_util.h"

#include "support/first_wave.h"
#include "support/memory_resources.h"

namespace zel::test {

BattleGround::BattleGround(const Action<Host&>& configure) : engine(configure) {
    LogUtil::isPrint() = true;
    ScreenMgr::canvasSize({0.0F, 0.0F, 1080.0F, 1920.0F}); // Bullets end beyond it.
    // Effect records ask for their templates, even when a test has added none.
    static_cast<void>(MemoryResources::current());
    addEnemyAccessories();
    // Holds back the enemies' moans, which would need sound files and draw from the dice.
    static_cast<void>(GameUtil::isAblePass("EnemyAppearAudio", 1e9F));
}

TestBattle::TestBattle(const Action<Host&>& configure)
    : BattleGround(configure), SampleBattle(tables) {}

TestBattle::~TestBattle() {
    if (m_looseGroup) {
        ReferencePool::release(*m_looseGroup);
    }
}

void TestBattle::addBasicRows() {
    tables
        .skill("id: 9001, branch: 2, skillType: Loop, skillCdType: SkillStart, "
               "skillAffectType: Bullet, skillZoneType: All, affectGroup: 2009001, "
               "attr: {Cd: 1000, AffectWave: 1, AffectCount: 1, Range: 2000}")
        .bullet("id: 2009001, damageSource: {type: Self, attr: Attack}, "
                "attr: {Damage: 10000, Radius: 20, MoveSpeed: 1000}")
        .style("id: 9001, size: 10000, monsterType: Normal, MoveType: Ground, "
               "attr: {MoveSpeed: 100, HitRate: 10000}")
        .monster("id: 9001, type: 9001, attr: {MaxHealthPoint: 1000, Attack: 10}");
}

Ref<EnemyData> TestBattle::makeEnemy(int monsterId) {
    return EnemyData::Create(looseGroup(), monsterId, 0.0F, 0.0F, 0.0F, 0.0F);
}

Life<EnemyNode> TestBattle::placeEnemy(Vector2 position, int monsterId) {
    const Ref<EnemyData> record = makeEnemy(monsterId);
    record->isPreCreate = true;
    const Life<EnemyNode> enemy = spawnEnemy(*record, {position.x, 0.0F, position.y});
    enemy->isAppearInBattleArea = enemy->isBodyInScreen();
    return enemy;
}

Life<EnemyNode> TestBattle::spawnEnemy(EnemyData& record, Vector3 position) {
    if (!ResourceMgr::Instance().hasAsset(record.prefabPath())) {
        EnemyLook look = enemyLook;
        if (record.zoneType() == cfg::battle::ZoneType::Sky) {
            look.layer = CollideLayer::EnemySky;
        }
        addEnemyTemplate(record.prefabPath(), look);
    }
    return SampleBattle::spawnEnemy(record, position);
}

GroupData& TestBattle::looseGroup() {
    if (!m_looseGroup) {
        m_looseGroup = GroupData::Create(std::make_shared<FirstWave>(), m_looseGroupRow, 0.0F);
    }
    return *m_looseGroup;
}

} // namespace zel::test
