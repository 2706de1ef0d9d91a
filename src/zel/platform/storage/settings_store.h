#pragma once

#include <string>
#include <string_view>

namespace zel {

/// The player's local settings: integers, floats and texts by key.
///
/// They live in "settings.json" in the host's persistent folder, which every change rewrites
/// atomically. A damaged file gives the defaults, and a failed write keeps the value for this run;
/// both are logged as errors. A key holds one kind of value and reads as absent for the others.
class SettingsStore {
public:
    [[nodiscard]] static bool hasKey(std::string_view key);
    [[nodiscard]] static int getInt(std::string_view key, int fallback = 0);
    [[nodiscard]] static float getFloat(std::string_view key, float fallback = 0.0F);
    [[nodiscard]] static std::string getString(std::string_view key,
                                               std::string_view fallback = {});

    static void setInt(std::string_view key, int value);

    /// Throws `ArgumentError` for a value that is not finite.
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    static void deleteKey(std::string_view key);
};

} // namespace zel
