#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zel::test {

/// One change to the disk, such as {"rename", "settings.json"}.
struct DiskStep {
    std::string action;
    std::string file; ///< Without its folder. A draft or a partial file goes by its target's name.

    bool operator==(const DiskStep&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const DiskStep& step);

enum class Mishap : std::uint8_t { Killed, DiskFull };

/// While it lives, it lists the changes that this thread makes below a folder, and can wreck one.
///
/// The test program defines the C library's file functions itself and passes the calls on, so the
/// code under test is exactly the code that ships.
class DiskWatch {
public:
    explicit DiskWatch(std::string folder);
    DiskWatch(const DiskWatch&) = delete;
    DiskWatch& operator=(const DiskWatch&) = delete;
    ~DiskWatch();

    /// The mishap strikes at every attempt at the step: halfway through a write, else just before.
    void wreck(DiskStep step, Mishap mishap);

    /// Each once, in the order in which they were first attempted.
    [[nodiscard]] const std::vector<DiskStep>& steps() const { return m_steps; }

    /// Records a step. True when it is the wrecked one, and the caller must `strike`.
    [[nodiscard]] bool isWrecked(std::string_view action, std::string_view path);

    /// Kills the process, or else sets `errno`.
    void strike() const;

private:
    std::string m_folder;
    std::vector<DiskStep> m_steps;
    std::optional<DiskStep> m_wrecked;
    Mishap m_mishap = Mishap::Killed;
};

} // namespace zel::test
