#pragma once
// Colours are stored as 32-bit values with red in the low byte, green in the second and blue in
// the third; these convert them to and from Qt colours.

#include <QColor>
#include <cstdint>

namespace mako68 {

inline QColor FromWinColor(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}

inline std::int32_t ToWinColor(const QColor& colour) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red()) |
                                     (static_cast<std::uint32_t>(colour.green()) << 8) |
                                     (static_cast<std::uint32_t>(colour.blue()) << 16));
}

}  // namespace mako68
