#pragma once

#include "repertoire.h"
#include "support/test_battle.h"

namespace zel::test {

/// A logic module that does all that one may do, at the worst moments: it pauses, changes speed and
/// drops frames, and from inside the core's callbacks it kills, removes, spawns, shoots and sells.
/// All of it follows from the seed.
class UnrulyGame : public BattleGround {
public:
    explicit UnrulyGame(std::uint64_t seed, const Action<Host&>& configure = {});
    ~UnrulyGame();

    void startBattle();
    /// At once, with whatever is under way.
    void endBattle();

    /// Plays one frame of a length of its own choosing, and gives that length.
    float playFrame();

    /// Benches the defenders and kills every enemy, for as long as anything may take to die down.
    /// The next frame that is played takes the fight up again.
    void ceaseFire();

    /// Null between battles.
    [[nodiscard]] sample::SampleBattle* battle() { return m_battle ? &*m_battle : nullptr; }

    /// The armaments, buffs and monsters that have not been seen in action yet.
    [[nodiscard]] std::vector<std::string> unseen();

private:
    enum class Role : std::uint8_t { Hero, Wall, Weapon };

    struct Post {
        const Armament* armament;
        Role role = Role::Weapon;
        Life<Attributer> unit{};
        Ref<SkillData> skill{};
    };

    void listen();
    void deploy(Post& post);
    void resumeFight();
    void meddleWithTime();
    void runWaves();
    void applyEventBuffs(const sample::Trigger& trigger);
    void note(const sample::Trigger& trigger);

    /// Now and then does something to the battle, and by preference to these two.
    void meddle(const Life<EnemyNode>& enemy = {}, const Life<BaseAffect>& affect = {});
    void doMischief(const Life<EnemyNode>& enemy, const Life<BaseAffect>& affect);

    void spawn(int monsterId);
    void setOff(const Post& post);
    void kill(const Life<EnemyNode>& enemy);
    void teleport(const Life<EnemyNode>& enemy);
    /// The unit's post, or any if it has none.
    [[nodiscard]] Post& postOf(const Life<Attributer>& unit);
    /// Null if none is alive.
    [[nodiscard]] Life<EnemyNode> anyEnemy();

    Repertoire m_repertoire{tables};
    cfg::battle::MonsterGroup m_groupRow;
    Ref<GroupData> m_group;
    std::optional<sample::SampleBattle> m_battle;
    std::vector<Post> m_posts;

    bool m_isFighting = false;
    int m_mischiefOdds = 0; ///< One callback in so many meddles. Drawn for each bout.
    int m_mischiefDepth = 0;
    int m_beat = 0;
    float m_nextBeatTime = 0.0F;

    OrderedSet<int> m_seenSkills;
    OrderedSet<int> m_seenBuffs;
    OrderedSet<int> m_seenMonsters;
};

} // namespace zel::test
