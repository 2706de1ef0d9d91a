#pragma once

#include "zel/base/errors.h"

namespace zel::desktop {

/// The display or the graphics driver cannot do what was asked. The message is fit for the player.
class DeviceError : public Error {
public:
    using Error::Error;
};

} // namespace zel::desktop
