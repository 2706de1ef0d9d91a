/*
 * Walks once through the arguments and fills an `Options` whose unnamed members keep their
 * defaults. If an option is repeated, the last value counts. `--help` does not end the walk, so a
 * mistake after it is still reported.
 */
#include "sample/host/options.h"

#include "zel/base/format.h"
#include "zel/base/text.h"

namespace zel::sample {
namespace {

// A value that did not parse and a negative one are the same mistake here, and get the same
// message.
template <class Number>
Number checked(std::string_view option, std::optional<Number> number) {
    if (!number || *number < Number{}) {
        throw UsageError(formatText("{0} needs a number of 0 or more.", option));
    }
    return *number;
}

} // namespace

Options Options::parse(std::span<const std::string_view> arguments) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string_view option = arguments[index];
        // Moves the loop's own index on, so that the value is not read as an option: for `--seed
        // 7`, 0 becomes 1 here, and the loop goes on at 2.
        const auto takeValue = [&] {
            if (++index == arguments.size() || arguments[index].empty()) {
                throw UsageError(formatText("{0} needs a value.", option));
            }
            return arguments[index];
        };
        if (option == "--help") {
            options.wantsHelp = true;
        } else if (option == "--headless") {
            options.isHeadless = true;
        } else if (option == "--seed") {
            options.seed = checked(option, parseInteger<std::uint64_t>(takeValue()));
        } else if (option == "--seconds") {
            options.seconds = checked(option, parseDouble(takeValue()));
        } else if (option == "--screenshot") {
            options.screenshotFile = takeValue();
        } else {
            throw UsageError(formatText("There is no option {0}.", option));
        }
    }
    return options;
}

} // namespace zel::sample
