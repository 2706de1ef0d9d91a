#pragma once

#include <string>
#include <string_view>

namespace zel {

/// The localised texts. The logic module implements it, and hands it out through its bridge.
class ILanguageMgr {
public:
    virtual ~ILanguageMgr() = default;

    /// The text in the current language. The answer for an unknown key is the module's choice.
    [[nodiscard]] virtual std::string getText(std::string_view key) = 0;
};

} // namespace zel
