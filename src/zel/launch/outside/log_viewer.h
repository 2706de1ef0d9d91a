#pragma once

#include "zel/platform/scene/component.h"

#include <string_view>

namespace zel {

/// A host's on-screen view of the log, whose lines it has from `Host::writeLog`.
class ILogViewer {
public:
    virtual ~ILogViewer() = default;

    virtual void show() = 0;
};

/// The game's way to the host's log viewer, kept in `Version::logViewer`.
class LogViewer final : public Component {
public:
    /// By which the start screen finds it.
    static constexpr std::string_view kObjectName = "LogViewer";

    void show();
    [[nodiscard]] bool isShown() const { return m_isShown; }

private:
    bool m_isShown = false;
};

} // namespace zel
