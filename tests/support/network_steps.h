#pragma once

#include "zel/base/delegate.h"

namespace zel::test {

class TestEngine;

/// As `TestEngine::stepUntil`, for a condition that waits on a real socket: it gives the other end
/// time between frames, and is false only after a long real time.
bool stepNetworkUntil(TestEngine& engine, const Delegate<bool()>& condition);

} // namespace zel::test
