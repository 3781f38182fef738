#pragma once
// Colours are stored and configured as 32-bit values with red in the low byte, green in the
// second and blue in the third (the settings record keeps them so). These convert at the
// boundary to Qt.

#include <QColor>
#include <cstdint>

namespace mako68 {

using WinColor = std::uint32_t;

inline constexpr int WinRed(WinColor c) {
    return static_cast<int>(c & 0xFFu);
}
inline constexpr int WinGreen(WinColor c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
inline constexpr int WinBlue(WinColor c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}

inline constexpr WinColor MakeWinColor(int red, int green, int blue) {
    return static_cast<WinColor>(red & 0xFF) | (static_cast<WinColor>(green & 0xFF) << 8) |
           (static_cast<WinColor>(blue & 0xFF) << 16);
}

inline QColor ToQColor(WinColor c) {
    return QColor(WinRed(c), WinGreen(c), WinBlue(c));
}

inline WinColor ToWinColor(const QColor& c) {
    return MakeWinColor(c.red(), c.green(), c.blue());
}

}  // namespace mako68
