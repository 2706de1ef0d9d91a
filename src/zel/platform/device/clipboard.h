#pragma once

#include <string>
#include <string_view>

namespace zel {

/// The host's clipboard, or the engine's own when the host has none.
class Clipboard {
public:
    [[nodiscard]] static std::string text();
    static void text(std::string_view text);
};

} // namespace zel
