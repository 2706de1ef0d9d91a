#pragma once

#include "zel/battle/core/bridge/aot_bridge.h"

#include "sample/battle/battle_state.h"
#include "sample/battle/debug_switches.h"
#include "sample/battle/defender_nodes.h"
#include "sample/battle/defenders.h"
#include "sample/battle/enemy_logic.h"
#include "sample/battle/field.h"
#include "sample/battle/hud.h"
#include "sample/battle/player.h"
#include "sample/battle/skill_logic.h"
#include "sample/battle/skills/arsenal.h"
#include "sample/battle/spawn_dice.h"

namespace zel::sample {

/// One battle, from the logic module's side: the bridge, and everything that it hands out.
///
/// Making one sets `BattleAOT::Bridge`, starts the battle clock and drives it in every frame. It
/// begins with a plain hero and wall. Destroying it, which must come before the engine's end,
/// gives all its records back. To replace one part, derive and override that part's getter.
class SampleBattle : public IAOTBridge {
public:
    /// The tables must outlive the battle.
    explicit SampleBattle(IConfigManager& config);
    ~SampleBattle() override;

    // Each newcomer gets a node, and the gains of the cards picked so far. A hero or a wall
    // replaces the last.
    Ref<HeroRecord> setHero(const DefenderSetup& setup, HeroUnlocks unlocks = {});
    Ref<WallRecord> setWall(const DefenderSetup& setup, WallUnlocks unlocks = {});
    Ref<WeaponRecord> addWeapon(const DefenderSetup& setup, WeaponUnlocks unlocks = {});

    /// The defenders that are here now begin to use their skills. Until then they only use those
    /// that events trigger.
    void openFire();

    /// Takes a node of the record's template from the pool, and lets the enemy loose at that world
    /// position. Enemies that other enemies call are spawned without being asked for.
    virtual Life<EnemyNode> spawnEnemy(EnemyData& record, Vector3 position);

    /// The player takes a card, or takes it once more. Its gain reaches the defenders at once and
    /// enemies as they turn active. Throws `NullReferenceError` for an unknown card.
    Ref<CardData> pickCard(int cardId);

    /// Stops and restarts battle time, whatever else scales it.
    static void setPaused(bool isPaused);

    [[nodiscard]] const Ref<HeroRecord>& hero() const { return m_hero; }
    [[nodiscard]] const Ref<WallRecord>& wall() const { return m_wall; }
    [[nodiscard]] const std::vector<Ref<WeaponRecord>>& weapons() const { return m_weapons; }

    [[nodiscard]] const Ref<HeroNode>& heroNode() const { return m_heroNode; }
    [[nodiscard]] const Ref<WallNode>& wallNode() const { return m_wallNode; }
    /// In the order of `weapons`.
    [[nodiscard]] const std::vector<Ref<WeaponNode>>& weaponNodes() const { return m_weaponNodes; }

    IConfigManager* GetConfigManager() override { return m_config; }
    ILanguageMgr* GetLanguageMgr() override { return &player; }
    ADefenceDebugData* GetDefenceDebugData() override { return &debug; }
    ADefenceData* GetDefenceData() override { return &state; }
    ADefencerData* GetDefencerData() override { return m_wall.get(); }
    AHeroData* GetHeroData() override { return m_hero.get(); }
    IDefencePlayerData* GetDefencePlayerData() override { return &player; }
    IHallData* GetHallData() override { return &player; }
    IDefenceLayer* GetDefenceLayer() override { return &field; }
    IDefenceUILayer* GetDefenceUILayer() override { return &hud; }
    IDefenceSkillLogic* GetDefenceSkillLogic() override { return &skillLogic; }
    IDefenceOutEnemyLogic* GetDefenceOutEnemyLogic() override { return &enemyLogic; }
    IEnemyEventListener* GetEnemyEventListener() override { return &enemyLogic; }
    IEnemyRandom* GetEnemyRandom() override { return &spawnDice; }
    ICustomPursuitEnemySelector* GetCustomPursuitEnemySelector() override {
        return pursuitSelector.get();
    }

    Player player;
    DebugSwitches debug;
    BattleState state;
    Field field;
    Hud hud;
    SkillLogic skillLogic;
    Arsenal arsenal;
    EnemyLogic enemyLogic;
    SpawnDice spawnDice;
    std::shared_ptr<ICustomPursuitEnemySelector> pursuitSelector;

    /// In every frame, after the clock has moved and before any unit or effect updates: the place
    /// for the game's waves. The defenders' skills come next.
    Event<> onFrame;

private:
    template <class Node>
    Ref<Node> deploy(AttributerData& record, std::string_view templatePath, Vector2 position);

    void advance();
    [[nodiscard]] Ref<CardData> addCard(int cardId);
    [[nodiscard]] std::vector<Ref<AttributerData>> defenders() const;

    IConfigManager* m_config;
    Ref<HeroRecord> m_hero;
    Ref<WallRecord> m_wall;
    std::vector<Ref<WeaponRecord>> m_weapons;
    Ref<HeroNode> m_heroNode;
    Ref<WallNode> m_wallNode;
    std::vector<Ref<WeaponNode>> m_weaponNodes;

    /// Enemies count from 1, and no two units may share an index id.
    int m_nextDefenderIndexId = 1'000'000'001;
};

} // namespace zel::sample
