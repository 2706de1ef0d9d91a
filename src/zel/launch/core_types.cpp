#include "zel/platform/assets/type_registry.h"

namespace zel {

// Each topic defines its function beside its types, in a file named `<topic>_types.cpp`.

void registerCoreTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace zel
