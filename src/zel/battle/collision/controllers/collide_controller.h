#pragma once

#include "zel/base/color.h"
#include "zel/base/event.h"
#include "zel/base/ordered_map.h"
#include "zel/battle/affects/fwd.h"
#include "zel/battle/collision/controllers/i_collide_controller.h"
#include "zel/platform/scene/component.h"

#include <optional>
#include <string>
#include <vector>

namespace zel {

class PlacedShape;

/// A unit's controller is only tested against; an effect's does the testing.
ZEL_ENUM(ColliderType, Affect, Attributer);

using CollideEnterDelegate = Action<Attributer&>;
using CollideStayDelegate = Action<Attributer&>;
/// The unit is null when it has left the battle since it entered.
using CollideExitDelegate = Action<Attributer*>;

/// The collider of an effect or a unit. Its layer is that of its scene object.
///
/// Nothing collides by itself: an effect polls its controller, which asks the grid for the units
/// near its shapes and tests them exactly. A unit overlaps when any pair of shapes does, and gets
/// at most one enter, stay or exit in an update. A dying enemy gets none until it is out of reach.
/// A pooled node that comes back between two updates is another unit, and enters afresh.
///
/// Handlers may do anything. `EndCollisions`, or a change of the effect, ends the running update.
class CollideController final : public Component, public ICollideController {
    // The grid asks every unit's controller for these each frame, so they lead.
    Ref<Attributer> m_attributer;
    IEnemyNode* m_enemyNode = nullptr; ///< `m_attributer` as an enemy; valid while that is.
    mutable CollideLayer m_currentLayer = CollideLayer::None;

public:
    /// Binding registers the controller, and binding to nothing unregisters it.
    [[nodiscard]] const Ref<BaseAffect>& affect() const { return m_affect; }
    void affect(const Ref<BaseAffect>& affect);
    [[nodiscard]] const Ref<Attributer>& attributer() const { return m_attributer; }
    void attributer(const Ref<Attributer>& attributer);

    /// The first layer other than 0 that the scene object is seen on is kept for good.
    [[nodiscard]] CollideLayer CurrentLayer() const;
    [[nodiscard]] LayerMask CurrentLayerMask() const { return maskOf(CurrentLayer()); }

    /// One more layer for an effect to hit, beside those that its own is related to.
    void SetExtraCollideLayer(CollideLayer layer) { extraCollideLayer = layer; }

    [[nodiscard]] Vector3 getPosition() const override;
    [[nodiscard]] std::span<const CollideConfig> getCollideConfigs() const override;
    [[nodiscard]] CollideLayer getCollideLayer() const override;
    [[nodiscard]] LayerMask getLayerMask() const override;
    [[nodiscard]] bool isValidController() const override;
    [[nodiscard]] IEnemyNode* getEnemyNode() const override;
    [[nodiscard]] Attributer* getAttributer() const override;

    /// Refreshes the overlaps and raises their events, unless the battle is paused. With the
    /// effect's position before this frame's move, point shapes sweep their path.
    void UpdateCollisions(bool hasOldPosition = false, Vector3 oldPosition = {});

    /// Updates, then lists the overlapping units once each, in the order in which they entered.
    [[nodiscard]] std::vector<Life<Attributer>> GetCurrentCollisions();
    /// The same into a list that the caller keeps, which saves the allocation.
    void GetCurrentCollisions(std::vector<Life<Attributer>>& units);

    /// Raises exit for every overlap and forgets them all.
    void EndCollisions();

    // The number of handlers, for display; absent when there is none.
    [[nodiscard]] std::optional<std::string> CollideEnterCount() const;
    [[nodiscard]] std::optional<std::string> CollideStayCount() const;
    [[nodiscard]] std::optional<std::string> CollideExitCount() const;

    /// Appends the shapes of the scene object's box and circle colliders. An authoring aid.
    void InitCollideConfigs();

    void setColor(Color newColor, bool drawMesh = false);
    [[nodiscard]] Color getColor() const { return m_color; }

    /// Added to the scene object at first use.
    [[nodiscard]] MeshDrawer& meshDrawer();

    // The logic module calls these, but draws through `meshDrawer` itself.
    void drawMesh() {}
    void updateCollideMesh() {}

    /// Outlines the shapes in debug lines; for an editor's view.
    void drawGizmos() const;

    void savedFields(SavedFields& fields);

    /// A unit's shapes are all rectangles.
    std::vector<CollideConfig> collideConfigs;
    ColliderType colliderType = ColliderType::Affect;
    CollideLayer extraCollideLayer = CollideLayer::None;
    bool enableDrawMesh = true;
    /// Reaches `getColor` with the next frame.
    Color color{1.0F, 0.0F, 0.0F, 0.5F};

private:
    // Beside `color`, since every frame's update compares the two.
    Color m_color = color;

public:
    Event<Attributer&> OnCollideEnter;
    Event<Attributer&> OnCollideStay;
    Event<Attributer*> OnCollideExit;

private:
    using Controllers = std::vector<Ref<ICollideController>>;
    struct Poll;

    struct Overlap {
        /// The unit that entered; null once the collider is gone, unbound or serves another.
        [[nodiscard]] Attributer* unitOn(const Ref<ICollideController>& collider) const;

        Life<Attributer> unit;
        std::uint64_t keptBy = 0; ///< The number of the last poll that kept it.
    };

    void update() override;

    void InnerUpdateCollisionByGrid(const std::optional<Vector3>& oldPosition);
    void SampleCollideByGrid(const PlacedShape& shape, Controllers& candidates);
    void testShape(std::size_t index, const Poll& poll);
    bool testCandidate(const PlacedShape& shape, const Ref<ICollideController>& candidate,
                       const Poll& poll);
    bool raiseOverlap(const Ref<ICollideController>& candidate, Attributer& unit, const Poll& poll);
    void dropLostOverlaps(const Poll& poll);
    [[nodiscard]] PlacedShape place(std::size_t index, const Poll& poll) const;
    [[nodiscard]] bool isAbandoned(const Poll& poll) const;
    void abandonPolls() { m_lastAbandonedPoll = m_pollCount; }

    Ref<BaseAffect> m_affect;

    OrderedMap<Ref<ICollideController>, Overlap> m_currentCollisions;
    std::uint64_t m_pollCount = 0;
    std::uint64_t m_lastAbandonedPoll = 0;

    Ref<MeshDrawer> m_meshDrawer;
};

} // namespace zel
