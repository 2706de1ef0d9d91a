/*
 * Emits effects that are placed at a point: circles, halos, rectangles, rings, black holes and
 * full-screen areas. A Shape pairs the function that takes an effect from the pool with the one
 * that builds its configuration, and the emitters combine it with a layer, an origin and a Timing.
 * From there, inWaves launches one effect per wave and waits until they are over, while once
 * launches a single effect and waits until it stops running. Most emitters are plain functions
 * that return such a routine, so what they pass on is copied before their own parameters go.
 */
#include "zel/battle/affects/areas/affect_black_hole.h"
#include "zel/battle/affects/areas/affect_circle.h"
#include "zel/battle/affects/areas/affect_full.h"
#include "zel/battle/affects/areas/affect_halo.h"
#include "zel/battle/affects/areas/affect_rectangle.h"
#include "zel/battle/affects/areas/affect_ring.h"
#include "zel/battle/units/attributer.h"
#include "zel/battle/units/skills/emitters/emitter.h"

/// The emitters of areas that stay where they are put. Each is a row: a run, a shape, a layer, an
/// origin and a timing.

namespace zel {

using namespace emitter;

namespace {

constexpr Timing kBoom{.startAttackTime = 0.15F, .endTime = 1.5F};

/// Until the unit that it follows is gone.
constexpr Timing kLastingHalo{.startAttackTime = 0.15F,
                              .endTime = 3600.0F,
                              .duration = 3600.0F,
                              .fadeIn = 0.3F,
                              .fadeOut = 0.3F};

// The two full-screen emitters use this point and ignore the trigger's position.
constexpr Vector3 kFullScreenOrigin{0.0F, 150.0F, 0.0F};

/// A kind of effect together with its kind of configuration.
struct Shape {
    Source::Take take;
    std::shared_ptr<BaseAffectConfig> (*configure)(const BaseSkill&, Vector3, const Timing&);
};

// Both stored functions come from lambdas that capture nothing, so they convert to plain function
// pointers and the shapes can be constexpr.
template <class Affect, class Config>
constexpr Shape shapeOf() {
    // Just the take function is kept from this Source, so the layer named here has no effect;
    // inWaves and once supply the real one.
    return {on<Affect>(Layer::Affect).take,
            [](const BaseSkill& skill, Vector3 origin,
               const Timing& timing) -> std::shared_ptr<BaseAffectConfig> {
                return makeConfig<Config>(skill, origin, timing);
            }};
}

constexpr Shape kCircle = shapeOf<AffectCircle, CircleConfig>();
constexpr Shape kHalo = shapeOf<AffectHalo, HaloConfig>();
constexpr Shape kRectangle = shapeOf<AffectRectangle, RectangleConfig>();
constexpr Shape kRing = shapeOf<AffectRing, RingConfig>();
constexpr Shape kHole = shapeOf<AffectBlackHole, BlackHoleConfig>();
constexpr Shape kFull = shapeOf<AffectFull, FullConfig>();

// NOLINTNEXTLINE(*-coroutine-parameters): as the first parameter, the skill is kept alive.
Routine inWaves(BaseSkill& skill, Shape shape, Layer layer, Vector3 origin, Timing timing) {
    // The arguments are taken by value because the routine may go on after the emitter that called
    // it has returned.
    co_await runWaves(skill, {shape.take, layer}, shape.configure(skill, origin, timing));
}

// NOLINTNEXTLINE(*-coroutine-parameters): as the first parameter, the skill is kept alive.
Routine once(BaseSkill& skill, Shape shape, Layer layer, Vector3 origin, Timing timing,
             std::optional<float> heading = {}) {
    const auto config = shape.configure(skill, origin, timing);
    // A given heading goes into the configuration and, through launch, onto the object as well;
    // without one the configuration keeps its own angle and the object is not turned.
    config->originAngle = heading.value_or(config->originAngle);
    co_await waitWhileRunning(launch(skill, {shape.take, layer}, config, heading));
}

// Reads the trigger before it returns, since once takes the position and angle by value. As a
// coroutine it would hold a reference to a parameter that its caller has already destroyed.
Routine facingRectangle(BaseSkill& skill, Layer layer, const TriggerData& trigger, Timing timing) {
    return once(skill, kRectangle, layer, trigger.executePosition, timing, trigger.executeAngle);
}

} // namespace

// Emits nothing and ends after one frame.
Routine BaseSkill::commonCircleSkill() {
    co_await nextFrame();
}

Routine BaseSkill::commonBlackHoleSkill() {
    // A black hole is launched once per use, whatever the skill's number of waves.
    co_await once(*this, kHole, Layer::Affect, attributer->getSkillActivePosition(), kBlackHole);
}

Routine BaseSkill::commonFullFadeHaloSkill() {
    return inWaves(*this, kHalo, Layer::AheadWall, Vector3{}, kFading);
}

Routine BaseSkill::triggerGroundFadeHaloAttributerSkill(TriggerData trigger) {
    const auto config = makeConfig<HaloConfig>(*this, trigger.executePosition, kLastingHalo);
    // The halo's target is the trigger's attributer, which inWaves has no parameter for, so the
    // configuration is built here.
    config->targetAttributer = trigger.attributer();
    co_await runWaves(*this, on<AffectHalo>(Layer::Ground), config);
}

Routine BaseSkill::triggerCircleSkill(TriggerData trigger) {
    return inWaves(*this, kCircle, Layer::Affect, trigger.executePosition, kPlain);
}

Routine BaseSkill::triggerCircleBoomSkill(TriggerData trigger) {
    return inWaves(*this, kCircle, Layer::Affect, trigger.executePosition, kBoom);
}

Routine BaseSkill::triggerFadeCircleSkill(TriggerData trigger) {
    return inWaves(*this, kCircle, Layer::Affect, trigger.executePosition, kFading);
}

Routine BaseSkill::triggerScaleCircleSkill(TriggerData trigger) {
    return inWaves(*this, kCircle, Layer::Affect, trigger.executePosition, kScaling);
}

Routine BaseSkill::triggerGroundCircleSkill(TriggerData trigger) {
    return inWaves(*this, kCircle, Layer::Ground, trigger.executePosition, kPlain);
}

Routine BaseSkill::triggerGroundFadeCircleSkill(TriggerData trigger) {
    return inWaves(*this, kCircle, Layer::Ground, trigger.executePosition, kFading);
}

Routine BaseSkill::triggerGroundScaleCircleSkill(TriggerData trigger) {
    return inWaves(*this, kCircle, Layer::Ground, trigger.executePosition, kScaling);
}

Routine BaseSkill::triggerFadeHaloSkill(TriggerData trigger) {
    return inWaves(*this, kHalo, Layer::AheadWall, trigger.executePosition, kFading);
}

Routine BaseSkill::triggerGroundFadeHaloSkill(TriggerData trigger) {
    return inWaves(*this, kHalo, Layer::Ground, trigger.executePosition, kFading);
}

Routine BaseSkill::tiggerRectangleSkill(TriggerData trigger) {
    return facingRectangle(*this, Layer::Affect, trigger, kPlain);
}

Routine BaseSkill::triggerFadeRectangleSkill(TriggerData trigger) {
    return facingRectangle(*this, Layer::Affect, trigger, kFading);
}

Routine BaseSkill::tiggerGroundRectangleSkill(TriggerData trigger) {
    return facingRectangle(*this, Layer::Ground, trigger, kPlain);
}

Routine BaseSkill::tiggerGroundFadeRectangleSkill(TriggerData trigger) {
    return facingRectangle(*this, Layer::Ground, trigger, kFading);
}

Routine BaseSkill::tiggerGroundScaleRectangleSkill(TriggerData trigger) {
    return facingRectangle(*this, Layer::Ground, trigger, kScaling);
}

// Unlike the other rectangle emitters, this one repeats in waves and passes no heading, so
// trigger.executeAngle is not used.
Routine BaseSkill::triggerRectangleBoomSkill(TriggerData trigger) {
    return inWaves(*this, kRectangle, Layer::Affect, trigger.executePosition, kBoom);
}

Routine BaseSkill::triggerRingSkill(TriggerData trigger) {
    // An empty Timing overrides nothing, so the ring keeps the times that its configuration starts
    // with.
    return once(*this, kRing, Layer::Affect, trigger.executePosition, {});
}

Routine BaseSkill::triggerBlackHoleSkill(TriggerData trigger) {
    return once(*this, kHole, Layer::Affect, trigger.executePosition, kBlackHole);
}

Routine BaseSkill::triggerGroundBlackHoleSkill(TriggerData trigger) {
    return once(*this, kHole, Layer::Ground, trigger.executePosition, kBlackHole);
}

Routine BaseSkill::triggerFullSkill(TriggerData /*trigger*/) {
    return once(*this, kFull, Layer::Affect, kFullScreenOrigin, kPlain);
}

Routine BaseSkill::triggerAheadWallFullSkill(TriggerData /*trigger*/) {
    return once(*this, kFull, Layer::AheadWall, kFullScreenOrigin, kPlain);
}

} // namespace zel
