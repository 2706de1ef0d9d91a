/*
 * Lists one case per kind of affect, each with its row attributes, its collider, a way to launch
 * it and the health that the three enemies should lose. `shape` binds these together, and the
 * launcher it stores runs later, on a stage that the caller passes in. During a launch `adjust`
 * runs before activation and `steer` after it. `arrivingAt` and `reporting` then add expectations
 * that the losses cannot express.
 */
#include "support/shape_table.h"

#include "zel/base/format.h"
#include "zel/battle/affects/areas/affect_black_hole.h"
#include "zel/battle/affects/areas/affect_circle.h"
#include "zel/battle/affects/areas/affect_drag.h"
#include "zel/battle/affects/areas/affect_full.h"
#include "zel/battle/affects/areas/affect_halo.h"
#include "zel/battle/affects/areas/affect_line.h"
#include "zel/battle/affects/areas/affect_rectangle.h"
#include "zel/battle/affects/areas/affect_ring.h"
#include "zel/battle/affects/areas/affect_sector.h"
#include "zel/battle/affects/bullets/affect_bullet.h"
#include "zel/battle/affects/bullets/affect_bullet_area.h"
#include "zel/battle/affects/bullets/affect_bullet_track.h"
#include "zel/battle/affects/lasers/affect_laser.h"
#include "zel/battle/affects/lasers/affect_laser_connect.h"
#include "zel/battle/affects/lasers/affect_laser_diagonal.h"
#include "zel/battle/affects/lasers/affect_laser_once.h"
#include "zel/battle/affects/lasers/affect_laser_track.h"
#include "zel/battle/affects/lightning/affect_chain.h"
#include "zel/battle/affects/lightning/affect_electric.h"
#include "zel/battle/affects/lightning/affect_electric_track.h"
#include "zel/battle/affects/strikes/affect_death.h"
#include "zel/battle/affects/strikes/affect_single.h"
#include "zel/battle/affects/strikes/affect_suicide.h"
#include "zel/battle/affects/throws/affect_throw.h"
#include "zel/battle/affects/throws/affect_throw_physics.h"
#include "zel/battle/affects/traps/affect_trap.h"

#include "support/test_engine.h"

namespace zel::test {
namespace {

// `adjust` and `steer` are plain function pointers, so the lambdas given for them must capture
// nothing. The launcher copies both and can be called again after this returns.
template <class Kind>
ShapeCase shape(std::string attributes, AffectCollider collider, Losses losses,
                void (*adjust)(ConfigOf<Kind>&, ShapeStage&) = nullptr,
                void (*steer)(Kind&) = nullptr) {
    // The stage is taken by value, so what `adjust` changes in it lasts for one launch and does
    // not reach the caller's stage.
    return {setupOf<Kind>(std::move(attributes), collider),
            [adjust, steer](ShapeStage stage) -> Ref<BaseAffect> {
                // `launch` reads the owner only after this callback, so an `adjust` that replaces
                // `stage.owner` decides who activates the affect.
                const Ref<Kind> affect = stage.launch<Kind>([&](ConfigOf<Kind>& config) {
                    config.startAttackTime = kFrameSeconds; // So that it can be cut short before.
                    if (adjust != nullptr) {
                        adjust(config, stage);
                    }
                });
                // An affect may already have ended within `launch`, and then there is nothing left
                // to steer.
                if (steer != nullptr && affect->isActive) {
                    steer(*affect);
                }
                return affect;
            },
            losses};
}

} // namespace

// Distances follow from the stage: the origin is (0, -300), so `near` is 100 away, `far` 300 and
// `aside` about 424. A circle of radius 350 therefore hits the first two, and one of 150 only
// `near`. The rectangle is moved to (0, 0): its width of 700 reaches from -350 to 350 and takes in
// `far` and `aside`, while its height of 100 ends at -50, short of `near` at -200.
std::vector<ShapeCase> everyShape() {
    // Two attacks of 100 each, hence the losses of 200 below. The text ends in a comma because
    // more attributes follow it.
    const std::string twice = "AttackCount: 2, Interval: 250, ";
    // Shared by both throws, as each has `ThrowConfig` for its configuration. The target is where
    // `aside` stands, yet no loss is expected: these cases check the arrival.
    const auto throwAside = [](ThrowConfig& config, ShapeStage&) {
        config.targetPosition = {300.0F, 0.0F, 0.0F};
    };
    // Hit reports default to one for each 100 lost, so the circle's 200 and 200 mean four.
    // `reporting` covers the exceptions: the death affect takes 1000 in a single report, the
    // suicide 1000 with none, and the trap reports once without any loss. `HitRebound: 2` allows
    // two more hits after the first, which is how the tracking bullet reaches all three enemies.
    return {
        shape<AffectBullet>("MoveSpeed: 1000", {}, {100, 0, 0}),
        shape<AffectBulletArea>("MoveSpeed: 1000, Radius: 100", kCircle, {100, 100, 0}),
        shape<AffectBulletTrack>("MoveSpeed: 1000, HitRebound: 2", {}, {100, 100, 100},
                                 [](auto& config, ShapeStage& s) { config.targetEnemy = s.near; }),
        shape<AffectBlackHole>(twice + "Radius: 150", kCircle, {200, 0, 0}),
        shape<AffectDrag>(twice + "Width: 100, Height: 300", kBox, {200, 0, 0}),
        shape<AffectChain>(twice + "Width: 20", kBox, {0, 200, 200}),
        shape<AffectElectric>(twice + "Width: 0", kBeam, {0, 200, 0},
                              [](auto& config, ShapeStage& s) {
                                  // Only the far end is expected to lose health; the enemy at
                                  // which the beam starts is spared.
                                  config.startEnemy = s.near;
                                  config.targetEnemy = s.far;
                              }),
        shape<AffectElectricTrack>("MoveSpeed: 200", kBeam, {0, 0, 100},
                                   [](auto& config, ShapeStage& s) {
                                       // Runs from the owner to `aside`, so the expected arrival
                                       // is the place of `aside`, (300, 0, 0).
                                       config.startTarget = Target{.attributer = s.owner};
                                       config.endTarget = s.aside;
                                   })
            .arrivingAt({300.0F, 0.0F, 0.0F}),
        shape<AffectCircle>(twice + "Radius: 350", kCircle, {200, 200, 0}),
        shape<AffectDeath>("Count: 0", {}, {0, 0, 1000},
                           [](auto& config, ShapeStage& s) { config.targetEnemy = s.aside; })
            .reporting(1),
        shape<AffectFull>("Radius: 0", {.shape = CollideType::Rectangle, .size = {1080, 1920}},
                          {100, 100, 100}),
        shape<AffectLaser>(twice + "Height: 500, Width: 20", kBeam, {200, 200, 0}),
        shape<AffectLaserOnce>("Width: 20", kBeam, {0, 0, 100},
                               [](auto& config, ShapeStage& s) { config.endTarget = s.aside; }),
        shape<AffectLaserTrack>(
            twice + "Width: 20", kBeam, {200, 0, 0},
            [](auto& config, ShapeStage& s) { config.targetAttributer = s.near; }),
        shape<AffectLaserConnect>(twice + "Width: 0", kBeam, {0, 200, 200},
                                  [](auto& config, ShapeStage& s) {
                                      // Unlike `AffectElectric`, both ends lose health here.
                                      // `near` is 200 off the line between them and loses none.
                                      config.startTarget = s.aside;
                                      config.endTarget = s.far;
                                  }),
        shape<AffectLaserDiagonal>(twice + "Width: 20", kBeam, {200, 200, 0},
                                   [](auto& config, ShapeStage&) {
                                       // Made anew for each launch, so an enemy chosen in an
                                       // earlier one is not carried over.
                                       config.skillController = std::make_shared<Judgement>();
                                   }),
        // It keeps the length of its template.
        shape<AffectLine>("Width: 10", {.shape = CollideType::Line, .length = 800}, {100, 100, 0},
                          nullptr,
                          [](AffectLine& line) { line.transform().localEulerAngles({0, 0, 90}); }),
        shape<AffectRectangle>("Width: 700, Height: 100", kBox, {0, 100, 100},
                               [](auto& config, ShapeStage&) { config.originPosition = {}; }),
        shape<AffectSector>("Radius: 500", {.shape = CollideType::Sector}, {100, 100, 0}),
        shape<AffectRing>("Duration: 1000, Interval: 10, SingleAttackCount: 1",
                          {.shape = CollideType::Ring}, {100, 100, 0}, nullptr,
                          [](AffectRing& ring) { ring.runRingScaleOut(5, 350); }),
        shape<AffectHalo>(formatText("Radius: 150, Duration: 1000, AuraBuff: {0}", kAura), kCircle,
                          {0, 0, 100},
                          [](auto& config, ShapeStage& s) {
                              // This is 600 away from `aside`, far beyond the radius of 150, so
                              // the expected loss shows that the halo acts around its target and
                              // not around its origin.
                              config.originPosition = {-300.0F, 0.0F, 0.0F};
                              config.targetAttributer = s.aside;
                          }),
        shape<AffectSingle>(twice + "Count: 0", {}, {0, 200, 0},
                            [](auto& config, ShapeStage& s) { config.targetAttributer = s.far; }),
        shape<AffectSuicide>("Count: 0", {}, {0, 1000, 0},
                             [](auto&, ShapeStage& s) { s.owner = s.far; })
            .reporting(0),
        shape<AffectThrow>("MoveSpeed: 1000", {}, {}, throwAside).arrivingAt({300, 0, 0}),
        shape<AffectThrowPhysics>("MoveSpeed: 1000", {}, {}, throwAside).arrivingAt({300, 0, -50}),
        shape<AffectTrap>("Radius: 150", kCircle, {}).reporting(1),
    };
}

} // namespace zel::test
