#pragma once
// The frame colours a new settings record starts with and every framed panel uses until the
// settings are read: red in the low byte, green in the second, blue in the third.

#include <cstdint>

namespace mako68 {

inline constexpr std::uint32_t kInitialFrameColorA = 0xFF9080;  // light blue
inline constexpr std::uint32_t kInitialFrameColorB = 0xF0F0F0;  // light grey

}  // namespace mako68
