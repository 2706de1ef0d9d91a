#pragma once

#include <string>

namespace zel::test {

/// The content of a silent WAV file: one channel of 8-bit samples, 1024 in each second.
[[nodiscard]] std::string silentWav(float seconds);

/// The same with every sample at one level, in [−1, 1).
[[nodiscard]] std::string steadyWav(float seconds, float level);

} // namespace zel::test
