#include "zel/battle/collision/targeting/pursuit_enemy_node.h"

#include "zel/platform/engine/engine_local.h"

namespace zel {
namespace {

struct PursuitSwitches {
    bool isOpen = true;
    bool isOn = false;
};

EngineLocal<PursuitSwitches> switches;

} // namespace

bool& PursuitEnemyNode::isPursuit() {
    return switches->isOn;
}

bool& PursuitEnemyNode::openPursuit() {
    return switches->isOpen;
}

} // namespace zel
