#pragma once

#include <string>

namespace zel::test {

/// The content of a silent WAV file: one channel of 8-bit samples, 1024 in each second.
[[nodiscard]] std::string silentWav(float seconds);

} // namespace zel::test
