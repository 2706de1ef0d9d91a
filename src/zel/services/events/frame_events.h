#pragma once

namespace zel {

/// The payloads of the application's own events.
class FrameEvents {
public:
    /// The application has gone to the background.
    struct ScreenHide {};

    /// The application is back in the foreground.
    struct ScreenShow {
        float hideTime = 0.0F;
    };

    /// Both shield checks always let this type through.
    struct ShieldSystem {};

protected:
    FrameEvents() = default;
};

} // namespace zel
