#pragma once

#include "zel/base/tracked.h"

namespace zel {

class Fsm;

/// One state of an `Fsm`. It lives as long as its machine, so its members last from one entry to
/// the next. Its member tasks stop when the machine shuts down.
class FsmState : public Tracked {
public:
    /// Once, when the machine is made.
    virtual void OnInit(Fsm& /*fsm*/) {}
    virtual void OnEnter(Fsm& /*fsm*/) {}

    /// Each frame while the state is the current one.
    virtual void OnUpdate(Fsm& /*fsm*/, float /*elapsedSeconds*/, float /*realElapsedSeconds*/) {}
    virtual void OnLeave(Fsm& /*fsm*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(Fsm& /*fsm*/) {}

private:
    friend class Fsm;
};

/// A state of the machine that leads the application from its start to the game.
class ProcedureBase : public FsmState {};

} // namespace zel
