#pragma once

#include "zel/base/errors.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zel::sample {

class UsageError : public Error {
public:
    using Error::Error;
};

/// The command line, which usage.txt explains.
struct Options {
    /// Throws `UsageError`.
    [[nodiscard]] static Options parse(std::span<const std::string_view> arguments);

    bool wantsHelp = false;
    bool isHeadless = false;
    std::uint64_t seed = 1;
    std::optional<double> seconds;
    std::string screenshotFile; ///< Empty for none.
};

} // namespace zel::sample
