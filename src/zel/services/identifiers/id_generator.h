#pragma once

#include <string>

namespace zel {

/// Identifiers that nobody can predict. They do not draw from the engine's seeded generator.
class IdGenerator {
public:
    /// That many ASCII letters and digits, each equally likely.
    [[nodiscard]] static std::string AutoId(int targetLength);
};

} // namespace zel
