#pragma once

#include <string_view>

namespace zel {

/// A receiver of the client's error reports, for the logic module to implement and to call.
class IErrorLogReporter {
public:
    virtual ~IErrorLogReporter() = default;

    virtual void requestClientErrorSend(std::string_view message) = 0;
};

} // namespace zel
