#pragma once

#include "zel/launch/procedures/custom_procedure_base.h"

/// The procedures that have no work of their own.

namespace zel {

/// The entrance. It and the splash take a frame each, in which the pre-launch texts arrive.
class ProcedureLaunch final : public CustomProcedureBase {
public:
    void OnUpdate(Fsm& fsm, float elapsedSeconds, float realElapsedSeconds) override;
};

class ProcedureSplash final : public CustomProcedureBase {
public:
    void OnUpdate(Fsm& fsm, float elapsedSeconds, float realElapsedSeconds) override;
};

/// Passes straight on: files are checked as they arrive, and again when they are opened.
class ProcedureVerifyResources final : public CustomProcedureBase {
public:
    void OnEnter(Fsm& fsm) override;
};

/// Another entrance, which goes to the module without a version check or an update.
class ProcedureInitResources final : public CustomProcedureBase {
public:
    void OnEnter(Fsm& fsm) override;
    void OnUpdate(Fsm& fsm, float elapsedSeconds, float realElapsedSeconds) override;

private:
    bool m_InitResourcesComplete = false;
};

/// Where the launch ends, once the logic module has taken over.
class ProcedureMainGame final : public CustomProcedureBase {};

} // namespace zel
