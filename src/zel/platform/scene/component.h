#pragma once

#include "zel/base/ref.h"
#include "zel/base/slot_pool.h"
#include "zel/platform/routines/routine_host.h"
#include "zel/platform/scene/fwd.h"

#include <array>
#include <string>

namespace zel {

/// A behaviour on a scene object. The engine owns it; others hold a `Ref`.
///
/// The engine calls, each at most once where it says "once":
/// - `awake` once, when the object is first active: inside `addComponent` if it is active already.
///   Saved fields are set by then. The constructor is too early to use the object.
/// - `onEnable` and `onDisable` whenever `isActiveAndEnabled` changes.
/// - `start` once, before the first update.
/// - `update` and `lateUpdate` in every frame, in order of first activation. A component that is
///   enabled after a frame's start pass joins in the next frame, whether it is new or reused.
/// - `onAncestryChanged` when the object or one above it has been given another parent, even
///   before `awake`.
/// - `onDestroy` once, if `awake` has run.
///
/// Any of them may create, deactivate or destroy anything, the component itself included.
/// Its memory comes from `SlotPool`, so that objects of one size lie together and a freed slot goes
/// to the next object of its size.
class Component : public Tracked, public SlotAllocated {
public:
    [[nodiscard]] SceneObject& sceneObject() const { return deref(m_object); }
    [[nodiscard]] Transform& transform() const;

    /// The scene object's.
    [[nodiscard]] const std::string& name() const;

    [[nodiscard]] bool enabled() const { return m_isEnabled; }
    void enabled(bool isEnabled);

    /// True from `onEnable` until `onDisable`.
    [[nodiscard]] bool isActiveAndEnabled() const { return m_isLive; }

    /// Runs the routine to its first wait. It is dropped when the object is deactivated or the
    /// component destroyed. On an inactive object nothing runs, and an error is logged.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines() { m_routines.stopAll(); }

    /// Destroys the component alone, at the end of the frame.
    void destroy();
    void destroyImmediate();

protected:
    Component() = default;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void onAncestryChanged(bool /*worldPositionStayed*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class SceneGraph;
    friend class SceneObject;
    friend class Transform;
    friend class UpdateList;

    enum class Stage : std::uint8_t { New, Waking, Awake, Started };

    // These defaults take the component off their pass for good, so an override must not call them.
    virtual void update();
    virtual void lateUpdate();

    /// Makes whichever callbacks are owed after a change of activity. Safe to call at any time.
    void catchUp();
    void beginUpdates();
    void notifyDestroyed();
    void retire();

    SceneObject* m_object = nullptr;
    RoutineHost m_routines;
    std::array<int, 2> m_updateSlots{-1, -1};
    Stage m_stage = Stage::New;
    bool m_isEnabled = true;
    bool m_isLive = false;
    bool m_isListed = false;
    bool m_isDying = false;
};

} // namespace zel
