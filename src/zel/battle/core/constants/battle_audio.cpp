/*
 * Builds the battle's sound settings in one shared object and hands out references into it. Single
 * sounds come through their own accessors, and three maps lead from a buff or enemy style id to
 * the same objects. An id without an entry has no sound of that kind here.
 */
#include "zel/battle/core/constants/battle_audio.h"

#include "zel/battle/core/constants/battle_constants.h"
#include "zel/platform/engine/engine_local.h"

namespace zel::BattleConstants::BattleAudio {

namespace {

AcousticsConfig sound(std::string_view file, float volume = 1.0F) {
    // `ZEL_BATTLE_ASSET` can join only literals, so the file name, which comes as a view, is
    // appended at run time.
    return AcousticsConfig(std::string(ZEL_BATTLE_ASSET("Audio/")).append(file), volume);
}

struct Sounds {
    AcousticsConfig boxerAttack = sound("monster_attack_boss_boxer.wav");
    // The braces reach `AcousticsConfig` as they stand; `sound` does not expand them.
    AcousticsConfig dead = sound("monster_dead_{(1, 10)}.wav", 0.5F);
    AcousticsConfig boxerDead = sound("monster_dead_boss_boxer.wav");
    AcousticsConfig moan = sound("monster_moan_{(1, 10)}.wav", 0.5F);
    AcousticsConfig boxerMove = sound("monster_move_boss_boxer_{(1, 3)}.wav");
    AcousticsConfig brainMove = sound("monster_move_boss_brain_{(1, 3)}.wav");
    AcousticsConfig chiefMove = sound("monster_move_boss_chief_{(1, 3)}.wav");
    AcousticsConfig guardMove = sound("monster_move_boss_guard_{(1, 3)}.wav");
    AcousticsConfig tyrantMove = sound("monster_move_boss_tyrant_{(1, 3)}.wav");
    AcousticsConfig wallHealing = sound("wall_spring_healing.wav");

    // The maps hold the addresses of the fields above. A copied or moved `Sounds` would have maps
    // that still point into the old object, so it has to stay where it was built.
    SoundsById buffs{{BuffId::CityWallSkin3Heal, &wallHealing}};
    SoundsById moves{{EnemyStyleId::PuncherZombieBoss, &boxerMove},
                     {EnemyStyleId::ChefZombieBoss, &chiefMove},
                     {EnemyStyleId::BeastCityManagerBoss, &guardMove},
                     {EnemyStyleId::TyrantBoss, &tyrantMove},
                     {EnemyStyleId::BigHeadDoctorBoss, &brainMove}};
    // Three bosses share one attack sound. `TyrantBoss` and `BigHeadDoctorBoss` have a move sound
    // but no entry here, so a lookup must allow for a missing id.
    SoundsById attacks{{EnemyStyleId::PuncherZombieBoss, &boxerAttack},
                       {EnemyStyleId::ChefZombieBoss, &boxerAttack},
                       {EnemyStyleId::BeastCityManagerBoss, &boxerAttack}};
};

EngineLocal<Sounds> sounds;

} // namespace

const AcousticsConfig& monster_attack_boss_boxer() {
    return sounds->boxerAttack;
}

const AcousticsConfig& monster_dead() {
    return sounds->dead;
}

const AcousticsConfig& monster_dead_boss_boxer() {
    return sounds->boxerDead;
}

const AcousticsConfig& monster_moan() {
    return sounds->moan;
}

const AcousticsConfig& monster_move_boss_boxer() {
    return sounds->boxerMove;
}

const AcousticsConfig& monster_move_boss_brain() {
    return sounds->brainMove;
}

const AcousticsConfig& monster_move_boss_chief() {
    return sounds->chiefMove;
}

const AcousticsConfig& monster_move_boss_guard() {
    return sounds->guardMove;
}

const AcousticsConfig& monster_move_boss_tyrant() {
    return sounds->tyrantMove;
}

const AcousticsConfig& wall_spring_healing() {
    return sounds->wallHealing;
}

const SoundsById& Buff() {
    return sounds->buffs;
}

const SoundsById& EnemyMove() {
    return sounds->moves;
}

const SoundsById& EnemyAttack() {
    return sounds->attacks;
}

} // namespace zel::BattleConstants::BattleAudio
