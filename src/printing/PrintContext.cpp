/*
 * Supplies the shipped print settings and keeps the configured line width within 1..16 printer
 * pixels wherever documents read it.
 */
#include "printing/PrintContext.h"

#include <algorithm>

namespace mako68 {

PrintSettings DefaultPrintSettings() {
    PrintSettings settings;
    settings.TitleFont = QStringLiteral("Noto Serif CJK SC");
    settings.BodyFont = QStringLiteral("Noto Sans CJK SC");
    settings.HeadFont = QStringLiteral("Noto Sans CJK SC");
    settings.DigitFont = QStringLiteral("Noto Sans Mono CJK SC");
    settings.AbsCoords = false;
    settings.TableBorders = true;
    settings.LineWidth = 4;
    return settings;
}

int PrintContext::LineWidth() const {
    // A stored 0 gives 1, and 40 gives 16.
    return std::clamp(settings.LineWidth, 1, 16);
}

}  // namespace mako68
