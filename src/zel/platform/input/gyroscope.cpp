#include "zel/platform/input/gyroscope.h"

#include "zel/platform/engine/engine_local.h"

namespace zel {
namespace {

EngineLocal<Gyroscope> gyroscope;

} // namespace

Gyroscope& Gyroscope::current() {
    return *gyroscope;
}

} // namespace zel
