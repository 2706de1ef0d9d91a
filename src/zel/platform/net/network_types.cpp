/*
 * Makes the network component known to the given type registry.
 */
#include "zel/platform/assets/type_registry.h"
#include "zel/platform/net/network_component.h"

namespace zel {

void registerNetworkTypes(TypeRegistry& types) {
    types.addComponent<NetworkComponent>();
}

} // namespace zel
