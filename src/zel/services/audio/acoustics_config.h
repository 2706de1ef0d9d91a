#pragma once

#include <string>
#include <string_view>

namespace zel {

/// How one battle sound is played.
class AcousticsConfig {
public:
    AcousticsConfig() = default;

    /// A part such as "{(1, 10)}" in the path stands for a variant number, both ends included.
    explicit AcousticsConfig(std::string_view path, float volumeFactor = 1.0F);

    /// A random sound draws its variant anew at every read.
    [[nodiscard]] std::string path() const;

    /// The same read without an allocation; the result may point into `buffer`.
    [[nodiscard]] std::string_view readPath(std::string& buffer) const;

    /// Stores the text as it is.
    void path(std::string text) { m_path = std::move(text); }

    bool loop = false;
    float volume = 1.0F;
    float delay = 0.0F; ///< In seconds.
    bool isRandom = false;
    int randomMin = 1;
    int randomMax = 1;
    bool isUI = false;
    float cdTime = 0.1F; ///< Seconds of engine time in which the sound is not repeated.

private:
    std::string m_path;
};

} // namespace zel
