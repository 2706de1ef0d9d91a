#pragma once

#include "zel/platform/framework/procedures/fsm_state.h"

#include <string_view>

namespace zel {

/// A step on the road from the start screen to the logic module; docs/launch.md has the chain.
class CustomProcedureBase : public ProcedureBase {
protected:
    CustomProcedureBase() = default;
};

/// The names of the data that the procedures leave for each other in their state machine.
namespace procedure_data {

/// The version that the version check settled on, for the manifest update.
inline constexpr std::string_view kPackageVersion = "PackageVersion";

/// Present once a download has run and succeeded.
inline constexpr std::string_view kUpdateDownloadCompleted = "UpdateDownloadCompleted";

} // namespace procedure_data
} // namespace zel
