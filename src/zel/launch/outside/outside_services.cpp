#include "zel/launch/outside/outside_services.h"

#include "zel/platform/engine/engine_local.h"

namespace zel {
namespace {

EngineLocal<OutsideServices> services;

} // namespace

OutsideServices& OutsideServices::current() {
    return *services;
}

} // namespace zel
