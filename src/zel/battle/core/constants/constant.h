#pragma once

/// The screen that the game's art is laid out for, in pixels, and the logic module's log switch.

namespace zel::Constant {

inline constexpr int BangPixel = 0; ///< The room kept for a camera notch.
inline constexpr int ResolutionHeight = 1920;
inline constexpr int ResolutionWeight = 1080; ///< The width.
inline constexpr bool IsPrintLog = false;

} // namespace zel::Constant
