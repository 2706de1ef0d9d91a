#pragma once

namespace zel {

template <class Result = void>
class Task;

/// A task without a result.
using Routine = Task<>;

class RoutineRun;

} // namespace zel
