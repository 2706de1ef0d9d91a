/*
 * Numbers lambda delegates from 1, as 0 marks functions and methods.
 */
#include "zel/base/delegate.h"

namespace zel::detail {

std::uint64_t Callable::nextSerial() {
    static std::uint64_t last = 0;
    return ++last;
}

} // namespace zel::detail
