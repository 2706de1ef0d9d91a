#pragma once

namespace zel {

/// How finely the game asks the host to draw. The level itself is `Host::qualityLevel`.
class QualitySettings {
public:
    QualitySettings() = delete;

    static void setLevel(int level, bool applyExpensiveChanges);

    /// Whether the host may make changes for the level that stall a frame, such as remaking its
    /// render targets.
    [[nodiscard]] static bool appliesExpensiveChanges();

    /// The screen refreshes to each frame, which the host reports; 0 when it waits for none.
    [[nodiscard]] static int& verticalSyncCount();
};

} // namespace zel
