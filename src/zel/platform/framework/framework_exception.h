#pragma once

#include "zel/base/errors.h"

namespace zel {

/// Misuse of the application framework, or of a manager that is plugged into it.
class FrameworkException : public Error {
public:
    using Error::Error;
};

} // namespace zel
