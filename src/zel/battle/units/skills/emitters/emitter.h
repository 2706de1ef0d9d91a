#pragma once

#include "zel/base/numbers.h"
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/collision/targeting/target_selection_config.h"
#include "zel/battle/core/clock/time_scaled.h"
#include "zel/battle/core/effects/affect_data.h"
#include "zel/battle/core/effects/bullet_data.h"
#include "zel/battle/units/skills/base_skill.h"
#include "zel/services/resources/ui_util.h"

/// What the emitters of `BaseSkill` and `EnemySkill` are made of. An emitter builds a
/// configuration, takes an effect from its pool, activates and runs it, and paces the shots in
/// waves.
///
/// A routine whose first parameter is the skill keeps that skill alive.

namespace zel::emitter {

/// The layers of `IDefenceLayer` that effects hang under.
enum class Layer : std::uint8_t { Affect, Ground, AheadWall, Battlefield, Damage };

/// For a routine that an emitter on cooldown and one on trigger share, with small differences.
enum class Cause : std::uint8_t { Cooldown, Trigger };

/// The kind of effect that an emitter takes from the pool, and where it goes.
struct Source {
    using Take = Ref<BaseAffect> (*)(std::string_view path, Ref<Transform> parent);

    Take take;
    Layer layer;
};

template <class Affect>
[[nodiscard]] constexpr Source on(Layer layer) {
    return {[](std::string_view path, Ref<Transform> parent) -> Ref<BaseAffect> {
                return UiUtil::outPool<Affect>(path, parent);
            },
            layer};
}

/// An emitter's row of times, in seconds. What it leaves out stays as the configuration has it.
struct Timing {
    void applyTo(BaseAffectConfig& config) const;

    std::optional<float> startAttackTime{};
    std::optional<float> endTime{};
    std::optional<float> duration{};
    std::optional<float> fadeIn{};
    std::optional<float> fadeOut{};
    std::optional<float> scaleInAndOut{};
};

// The rows that emitters on cooldown and on trigger have in common.
inline constexpr Timing kPlain{.startAttackTime = 0.15F};
inline constexpr Timing kFading{.startAttackTime = 0.15F, .fadeIn = 0.3F, .fadeOut = 0.3F};
inline constexpr Timing kScaling{.startAttackTime = 0.15F, .scaleInAndOut = 0.15F};
inline constexpr Timing kBlackHole{.fadeIn = 0.2F, .fadeOut = 0.2F};

/// The skill's effect record. Throws `InvalidCastError` when it is absent or of another kind.
template <class Record>
[[nodiscard]] Ref<Record> effectAs(const BaseSkill& skill) {
    const Ref<Record> record = skill.affectData.as<Record>();
    if (!record) {
        throw InvalidCastError("The skill's effect is not of the kind that its emitter needs.");
    }
    return record;
}

template <class Config>
[[nodiscard]] std::shared_ptr<Config> makeConfig(const BaseSkill& skill, Vector3 origin,
                                                 const Timing& timing = {}) {
    using Record = std::remove_pointer_t<decltype(Config::affectData.get())>;
    auto config = std::make_shared<Config>(effectAs<Record>(skill));
    config->originPosition = origin;
    timing.applyTo(*config);
    return config;
}

[[nodiscard]] std::shared_ptr<BulletConfig> aimBullet(const BaseSkill& skill, Vector3 origin,
                                                      float angle);

// A start event may end an effect as soon as it is activated. The result is then false.

/// Takes an effect of the skill's template and activates it, turned to `heading` if one is given.
Life<BaseAffect> activate(const BaseSkill& skill, Source source,
                          const std::shared_ptr<BaseAffectConfig>& config,
                          std::optional<float> heading = {});
/// `activate`, then `run`.
Life<BaseAffect> launch(const BaseSkill& skill, Source source,
                        const std::shared_ptr<BaseAffectConfig>& config,
                        std::optional<float> heading = {});

/// Starts the timing routine of an effect that is still there.
void run(const Life<BaseAffect>& affect);
void face(BaseAffect& affect, float heading);

/// The owner and its records are still there. Any wait or event may take them away.
[[nodiscard]] bool canEmit(const BaseSkill& skill);
// Loop conditions: the skill can emit, and has so many waves, or shots in a wave.
[[nodiscard]] bool hasWave(const BaseSkill& skill, int wave);
[[nodiscard]] bool hasShot(const BaseSkill& skill, int shot);

void playWaveSound(const BaseSkill& skill);
Routine waitWaveGap(const BaseSkill& skill, Life<ITimeScaled> pace = nullptr);
/// The wave's sound, and then the gap.
Routine endWave(const BaseSkill& skill);
/// Until the effect has stopped hitting, or that activation of it is over.
Routine waitWhileRunning(Life<BaseAffect> affect);
[[nodiscard]] SharedAffectList newAffectList();

/// One effect in each wave, all with this configuration; then waits until all are over.
Routine runWaves(BaseSkill& skill, Source source, std::shared_ptr<BaseAffectConfig> config);

/// Heroes and weapons turn towards their target; the wall and enemies do not.
[[nodiscard]] bool turnsToShoot(const Life<Attributer>& unit);
[[nodiscard]] bool isLiving(const Life<EnemyNode>& enemy);
/// The record's own `hitEnemyList`, or a new empty list if it has none.
[[nodiscard]] SharedEnemyList hitListOf(const TriggerData& trigger);
/// False unless the search found an enemy node that is still alive.
[[nodiscard]] Life<EnemyNode> livingEnemy(const EnemyAndAngle& found);

// Searches by the skill's range and its effect's selectors. A null list excludes nobody.
[[nodiscard]] EnemyAndAngle findTarget(const BaseSkill& skill, Vector3 origin,
                                       const IndexIdSet& excludedIds = {});
[[nodiscard]] EnemyAndAngle findTarget(const BaseSkill& skill, Vector3 origin,
                                       const EnemyList* excluded);

/// Shots leave the heading in turns: 0, +1, −1, +2, −2 times the skill's angle, and so on.
[[nodiscard]] float fanOffset(const BaseSkill& skill, int shot);
/// Without a speed it arrives at once.
[[nodiscard]] float flightSeconds(Vector3 from, Vector3 to, int speed);
/// The x of one of `count` places that divide the canvas's width evenly.
[[nodiscard]] float placeInRow(int index, int count);
/// The z at which such rows begin.
[[nodiscard]] float rowLine();

} // namespace zel::emitter
