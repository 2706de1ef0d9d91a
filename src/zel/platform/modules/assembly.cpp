#include "zel/platform/modules/assembly.h"

namespace zel {

void AssemblyType::requireCount(Arguments arguments, std::size_t count) {
    if (arguments.size() != count) {
        throw ArgumentError(
            formatText("The method takes {0} arguments, not {1}.", count, arguments.size()));
    }
}

void Assembly::identify(std::string_view name, std::string_view version, int interfaceVersion) {
    if (interfaceVersion != kModuleInterfaceVersion) {
        throw BadModuleError(formatText("The module '{0}' was built for interface {1}, not {2}.",
                                        name, interfaceVersion, kModuleInterfaceVersion));
    }
    m_name = name;
    m_version = version;
}

std::string Assembly::fullName() const {
    return formatText("{0}, Version={1}", m_name, m_version);
}

} // namespace zel
