#include "support/emitter_table.h"

namespace zel::test {

std::vector<Emitter> allEmitters() {
    using enum Starts;
    using enum Ends;
    constexpr auto kTop = "AffectLayer";
    constexpr auto kGround = "AffectGroundLayer";
    constexpr auto kWall = "AheadWallLayer";
    constexpr auto kField = "BattlefieldLayer";
    constexpr auto kShot = "0 scale 0.1 0.1";
    constexpr auto kFades = "0.15 fade 0.3 0.3";
    constexpr auto kScales = "0.15 scale 0.15 0.15";
    constexpr auto kThrown = "0 scale 0.15 0.15";
    constexpr auto kHole = "0 fade 0.2 0.2";
    constexpr auto kFlash = "0.075 fade 0.075 0.15";
    constexpr Ends kAll = WhenAllAreOver;
    constexpr Ends kOne = WhenItStopsHitting;

#define CAST(name) #name, &BaseSkill::name, nullptr
#define TRIGGER(name) #name, nullptr, &BaseSkill::name
    // clang-format off
    return {
        {CAST(commonBulletSkill), "Bullet", kTop, AtOwner, {2, 2}, AfterWaves, kShot},
        {CAST(commonBulletTrackSkill), "BulletTrack", kTop, AtOwner, {2, 2}, AfterWaves, kShot},
        {CAST(commonLaserOnceSkill), "LaserOnce", kTop, AtOwner, {2, 2}, kAll, "0.1", 1.0F},
        {CAST(commonLaserSkill), "Laser", kTop, AtOwner, {1}, kAll, kFlash, 0.225F},
        {CAST(commonLaserTrackSkill), "LaserTrack", kTop, AtOwner, {1}, kOne, "0.1 fade 0.1 0.1"},
        {CAST(commonSingleSkill), "Single", kTop, AtTarget, {2, 2}, kAll, "0.15"},
        {CAST(commonThrowSkill), "Throw", kTop, AtOwner, {2, 2}, kAll, kThrown},
        {CAST(commonBoomerangSkill), "Circle", kTop, AtOwner, {1}, kOne, kScales},
        {CAST(commonBlackHoleSkill), "BlackHole", kTop, AtOwner, {1}, kOne, kHole},
        {CAST(commonFullFadeHaloSkill), "Halo", kWall, Elsewhere, {1, 1}, kAll, kFades},
        {CAST(commonLandminesSkill), "Trap", kGround, Elsewhere, {2, 2}, WithOwner, "0"},
        {CAST(commonRectMoveSkill), "Rectangle", kField, AtOwner, {1}, kOne, "0"},
        {CAST(commonElectricTrackSkill), "ElectricTrack", kTop, Elsewhere, {2, 2}, kAll, "0"},
        {TRIGGER(triggerCircleSkill), "Circle", kTop, AtTrigger, {1, 1}, kAll, "0.15"},
        {TRIGGER(triggerCircleBoomSkill), "Circle", kTop, AtTrigger, {1, 1}, kAll, "0.15", 1.5F},
        {TRIGGER(triggerFadeCircleSkill), "Circle", kTop, AtTrigger, {1, 1}, kAll, kFades},
        {TRIGGER(triggerScaleCircleSkill), "Circle", kTop, AtTrigger, {1, 1}, kAll, kScales},
        {TRIGGER(triggerGroundCircleSkill), "Circle", kGround, AtTrigger, {1, 1}, kAll, "0.15"},
        {TRIGGER(triggerGroundFadeCircleSkill), "Circle", kGround, AtTrigger, {1, 1}, kAll, kFades},
        {TRIGGER(triggerGroundScaleCircleSkill), "Circle", kGround, AtTrigger, {1, 1}, kAll, kScales},
        {TRIGGER(triggerCircleMove), "Circle", kGround, AtTrigger, {1, 1}, kAll, "0", 0.15F},
        {TRIGGER(triggerFadeHaloSkill), "Halo", kWall, AtTrigger, {1, 1}, kAll, kFades},
        {TRIGGER(triggerGroundFadeHaloSkill), "Halo", kGround, AtTrigger, {1, 1}, kAll, kFades},
        {TRIGGER(triggerGroundFadeHaloAttributerSkill), "Halo", kGround, AtTrigger, {1, 1}, WithOwner, kFades, 3600.0F},
        {TRIGGER(tiggerRectangleSkill), "Rectangle", kTop, AtTrigger, {1}, kOne, "0.15"},
        {TRIGGER(triggerFadeRectangleSkill), "Rectangle", kTop, AtTrigger, {1}, kOne, kFades},
        {TRIGGER(tiggerGroundRectangleSkill), "Rectangle", kGround, AtTrigger, {1}, kOne, "0.15"},
        {TRIGGER(tiggerGroundFadeRectangleSkill), "Rectangle", kGround, AtTrigger, {1}, kOne, kFades},
        {TRIGGER(tiggerGroundScaleRectangleSkill), "Rectangle", kGround, AtTrigger, {1}, kOne, kScales},
        {TRIGGER(triggerRectangleBoomSkill), "Rectangle", kTop, AtTrigger, {1, 1}, kAll, "0.15", 1.5F},
        {TRIGGER(triggerRectMoveSkill), "Rectangle", kField, AtTrigger, {1}, kOne, "0"},
        {TRIGGER(triggerRingSkill), "Ring", kTop, AtTrigger, {1}, kOne, "0"},
        {TRIGGER(triggerBlackHoleSkill), "BlackHole", kTop, AtTrigger, {1}, kOne, kHole},
        {TRIGGER(triggerGroundBlackHoleSkill), "BlackHole", kGround, AtTrigger, {1}, kOne, kHole},
        {TRIGGER(triggerFullSkill), "Full", kTop, Elsewhere, {1}, kOne, "0.15"},
        {TRIGGER(triggerAheadWallFullSkill), "Full", kWall, Elsewhere, {1}, kOne, "0.15"},
        {TRIGGER(triggerBulletSkill), "Bullet", kTop, AtTrigger, {2, 2}, AfterWaves, kShot},
        {TRIGGER(triggerBulletAverageSkill), "Bullet", kTop, AtTrigger, {2, 2}, AfterWaves, kShot},
        {TRIGGER(triggerBulletTilingSkill), "Bullet", kTop, Elsewhere, {2, 2}, AfterWaves, kShot},
        {TRIGGER(triggerBulletTrackSkill), "BulletTrack", kTop, AtTrigger, {2, 2}, AfterWaves, kShot},
        {TRIGGER(triggerThrowSkill), "Throw", kTop, AtTrigger, {1}, kOne, kThrown},
        {TRIGGER(triggerBoomerangSkill), "Circle", kTop, AtOwner, {1}, kOne, kScales},
        {TRIGGER(triggerLaserOnceSkill), "LaserOnce", kTop, AtTrigger, {2}, kAll, kFlash, 0.225F},
        {TRIGGER(triggerLaserSkill), "Laser", kTop, AtOwner, {1, 1}, kAll, kFlash, 0.225F},
        {TRIGGER(triggerLaserTrackSkill), "LaserConnect", kTop, Elsewhere, {1}, kOne, kFlash},
        {TRIGGER(triggerElectricSkill), "Electric", kTop, AtTarget, {2}, kAll, "0"},
        {TRIGGER(triggerElectricTrackSkill), "ElectricTrack", kTop, AtTarget, {2, 2}, kAll, "0"},
        {TRIGGER(triggerSingleSkill), "Single", kTop, AtTrigger, {1, 1}, kAll, "0.15"},
        {TRIGGER(triggerDeathSkill), "Death", kTop, AtTrigger, {1}, kOne, "0.15"},
    };
    // clang-format on
#undef CAST
#undef TRIGGER
}

} // namespace zel::test
