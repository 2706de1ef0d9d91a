#include "zel/platform/engine/time.h"

#include "zel/base/errors.h"
#include "zel/base/numbers.h"
#include "zel/platform/engine/engine_local.h"

#include <cmath>

namespace zel {
namespace {

/// The sums are doubles, since a float stops counting frames accurately within hours.
struct Clock {
    std::int64_t frameCount = 0;
    double time = 0.0;
    double unscaledTime = 0.0;
    float delta = 0.0F;
    float unscaledDelta = 0.0F;
    float scale = 1.0F;
};

EngineLocal<Clock> engineClock(ShutdownStage::Pools);

void requireForward(float value, const char* message) {
    if (!std::isfinite(value) || value < 0.0F) {
        throw OutOfRangeError(message);
    }
}

} // namespace

std::int64_t Time::frameCount() {
    return engineClock->frameCount;
}

float Time::deltaTime() {
    return engineClock->delta;
}

float Time::time() {
    return toFloat(engineClock->time);
}

double Time::timeAsDouble() {
    return engineClock->time;
}

float Time::unscaledDeltaTime() {
    return engineClock->unscaledDelta;
}

float Time::unscaledTime() {
    return toFloat(engineClock->unscaledTime);
}

void Time::timeScale(float scale) {
    requireForward(scale, "The time scale must be finite and not negative.");
    engineClock->scale = scale;
}

void Time::advance(float deltaSeconds) {
    requireForward(deltaSeconds, "A frame's delta must be finite and not negative.");
    Clock& clock = *engineClock;
    ++clock.frameCount;
    clock.unscaledDelta = deltaSeconds;
    clock.delta = deltaSeconds * clock.scale;
    clock.unscaledTime += toDouble(clock.unscaledDelta);
    clock.time += toDouble(clock.delta);
}

} // namespace zel
