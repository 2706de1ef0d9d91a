/*
 * Finds which units an effect's shapes touch and raises enter, stay and exit from the difference
 * to earlier polls. Each poll takes a number, asks the grid for candidates shape by shape, tests
 * them exactly and marks the overlaps it keeps with that number; those with a lower mark are
 * dropped at the end. Handlers run in the middle of this and may poll again, end the collisions or
 * rebind the effect, so `isAbandoned` is checked before the poll goes on.
 */
#include "zel/battle/affects/base_affect.h"
#include "zel/battle/collision/controllers/collide_controller.h"
#include "zel/battle/collision/grid/grid_collision_system.h"
#include "zel/battle/collision/i_enemy_node.h"
#include "zel/battle/collision/shapes/placed_shape.h"
#include "zel/battle/core/bridge/battle_aot.h"
#include "zel/battle/core/bridge/defence_layer.h"
#include "zel/battle/core/clock/battle_time.h"
#include "zel/battle/units/attributer.h"
#include "zel/platform/engine/engine_local.h"
#include "zel/platform/scene/scene_object.h"

namespace zel {
namespace {

// Lent for each call, because a handler may start another effect's query inside this one.
EngineLocal<ScratchPool<GridCollisionSystem::Units>> controllerLists(ShutdownStage::Pools);
EngineLocal<ScratchPool<std::vector<Life<Attributer>>>> leaverLists(ShutdownStage::Pools);

// Shared by all controllers, which works because no handler runs while it is being filled.
EngineLocal<OrderedSet<const Attributer*>> listedUnits;

/// False for an inactive unit and a dying enemy, which neither enter, stay nor exit.
bool takesPart(const ICollideController& collider, const Attributer& unit) {
    const IEnemyNode* const enemy = collider.getEnemyNode();
    return unit.isActive() && (enemy == nullptr || !enemy->isDead());
}

Attributer* unitOf(const Ref<ICollideController>& collider) {
    return collider ? collider->getAttributer() : nullptr;
}

} // namespace

/// One update of the overlaps. Polls are numbered, since a handler may start one inside another.
struct CollideController::Poll {
    std::uint64_t number = 0;
    std::optional<Vector3> oldPosition;
};

Attributer* CollideController::Overlap::unitOn(const Ref<ICollideController>& collider) const {
    Attributer* const entered = unit.get();
    return entered == unitOf(collider) ? entered : nullptr;
}

void CollideController::UpdateCollisions(bool hasOldPosition, Vector3 oldPosition) {
    // A paused battle leaves the overlaps untouched, so `GetCurrentCollisions` then lists those of
    // the last poll.
    if (colliderType == ColliderType::Affect && m_affect && !BattleTime::isPause()) {
        InnerUpdateCollisionByGrid(hasOldPosition ? std::optional(oldPosition) : std::nullopt);
    }
}

void CollideController::InnerUpdateCollisionByGrid(const std::optional<Vector3>& oldPosition) {
    const Poll poll{++m_pollCount, oldPosition};
    // Both conditions are read again for each shape, since a handler may have shortened the list
    // or ended the poll.
    for (std::size_t index = 0; index < collideConfigs.size() && !isAbandoned(poll); ++index) {
        testShape(index, poll);
    }
    dropLostOverlaps(poll);
}

bool CollideController::isAbandoned(const Poll& poll) const {
    // Abandoning covers every number handed out so far: if poll 7 has started poll 8, the limit
    // becomes 8 and both stop, while poll 9 runs.
    return poll.number <= m_lastAbandonedPoll || !m_affect || isExpired();
}

PlacedShape CollideController::place(std::size_t index, const Poll& poll) const {
    const Transform& owner = m_affect->sceneObject().transform();
    return {collideConfigs[index], owner.position(), owner.localEulerAngles().z, poll.oldPosition};
}

void CollideController::SampleCollideByGrid(const PlacedShape& shape, Controllers& candidates) {
    // The layer must have an entry in the relation map. `HeroGroundSkill` gives bits 21 and 22,
    // and an extra `EnemySky` adds bit 23.
    LayerMask targets = maskOf(CollisionManager::CollideRelationMap().at(CurrentLayer()));
    if (extraCollideLayer != CollideLayer::None) {
        targets |= maskOf(extraCollideLayer);
    }
    const AABB bounds = shape.bounds();
    BattleAOT::DefenceLayer().getGridCollisionSystem().DetectCollisionsInRegion(
        worldOf(bounds.min()), worldOf(bounds.max()), targets, candidates, this);
}

void CollideController::testShape(std::size_t index, const Poll& poll) {
    PlacedShape shape = place(index, poll);
    // A rect-ray keeps the place it had; other shapes follow a handler that moves the effect.
    const bool followsEffect = collideConfigs[index].type != CollideType::RectRay;
    auto candidates = controllerLists->borrow();
    SampleCollideByGrid(shape, *candidates);

    for (const Ref<ICollideController>& candidate : *candidates) {
        if (!testCandidate(shape, candidate, poll)) {
            continue;
        }
        if (isAbandoned(poll) || index >= collideConfigs.size()) {
            return;
        }
        if (followsEffect) {
            // Only the exact test follows a move; the candidates stay those sampled at the shape's
            // first place.
            shape = place(index, poll);
        }
    }
}

/// True when a handler has run.
bool CollideController::testCandidate(const PlacedShape& shape,
                                      const Ref<ICollideController>& candidate, const Poll& poll) {
    Attributer* const unit = unitOf(candidate);
    const bool isHit = unit != nullptr && shape.hits(unit->CachedTransform().position(),
                                                     candidate->getCollideConfigs());
    // With no overlap recorded, a miss has nothing to keep, which spares the candidate the checks
    // below.
    if (!isHit && m_currentCollisions.empty()) [[likely]] {
        return false;
    }
    if (unit == nullptr || !takesPart(*candidate, *unit)) {
        if (Overlap* const overlap = m_currentCollisions.find(candidate)) {
            // A nested poll may have marked it with a higher number, which must not be lowered.
            // The mark holds the overlap without an event for as long as the grid lists the
            // collider.
            overlap->keptBy = std::max(overlap->keptBy, poll.number);
        }
        return false;
    }
    return isHit && raiseOverlap(candidate, *unit, poll);
}

/// Enter or stay, unless an earlier shape has raised one in this poll. True when a handler has run.
bool CollideController::raiseOverlap(const Ref<ICollideController>& candidate, Attributer& unit,
                                     const Poll& poll) {
    Overlap& overlap = m_currentCollisions[candidate];
    // A new entry has mark 0, below any poll number, and goes on. In poll 7, a mark of 7 comes
    // from an earlier shape and a mark of 8 from a nested poll.
    if (overlap.keptBy >= poll.number) {
        return false;
    }
    const Life<Attributer> life(unit);
    const bool isNew = overlap.unit != life;
    // Written before the event, because a handler may poll again or clear the map, after which
    // `overlap` may no longer be valid.
    overlap = {life, poll.number};
    Event<Attributer&>& event = isNew ? OnCollideEnter : OnCollideStay;
    const bool isHeard = !event.empty();
    event(unit);
    return isHeard;
}

void CollideController::dropLostOverlaps(const Poll& poll) {
    for (const auto [collider, overlap] : m_currentCollisions) {
        if (isAbandoned(poll)) {
            return;
        }
        // A unit last kept by poll 5 leaves in poll 6, but one that a nested poll 7 has marked
        // stays.
        if (overlap.keptBy < poll.number) {
            // Erased before the event, so a poll begun by the handler does not raise the same exit
            // again.
            m_currentCollisions.erase(collider);
            OnCollideExit(overlap.unitOn(collider));
        }
    }
}

void CollideController::EndCollisions() {
    if (colliderType != ColliderType::Affect) {
        return;
    }
    abandonPolls();
    // The map is emptied first: a handler may end the collisions again, or begin new ones.
    auto leavers = leaverLists->borrow();
    for (const auto& [collider, overlap] : m_currentCollisions) {
        if (collider) {
            leavers->emplace_back(overlap.unitOn(collider));
        }
    }
    m_currentCollisions.clear();
    for (const Life<Attributer>& unit : *leavers) {
        OnCollideExit(unit.get());
    }
}

std::vector<Life<Attributer>> CollideController::GetCurrentCollisions() {
    std::vector<Life<Attributer>> units;
    GetCurrentCollisions(units);
    return units;
}

void CollideController::GetCurrentCollisions(std::vector<Life<Attributer>>& units) {
    // Handlers may call this method again, so polling comes before the shared set and the caller's
    // list are touched.
    UpdateCollisions();
    units.clear();
    units.reserve(m_currentCollisions.size());
    OrderedSet<const Attributer*>& listed = *listedUnits;
    listed.clear();
    for (const auto& [collider, overlap] : m_currentCollisions) {
        const Attributer* const unit = overlap.unitOn(collider);
        if (unit != nullptr && listed.insert(unit)) {
            units.push_back(overlap.unit);
        }
    }
}

} // namespace zel
