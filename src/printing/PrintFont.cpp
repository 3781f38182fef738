/*
 * Builds a QFont from a family list: the named family when installed, then two CJK Noto faces
 * ordered by whether the name looks sans, leaving glyph fallback to that list.
 */
#include "printing/PrintFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace mako68 {

QFont PrintFont(const QString& name, double points) {
    const bool sans = name.contains(QStringLiteral("黑")) ||
                      name.contains(QStringLiteral("hei"), Qt::CaseInsensitive) ||
                      name.contains(QStringLiteral("sans"), Qt::CaseInsensitive);
    const QString serifCjk = QStringLiteral("Noto Serif CJK SC");
    const QString sansCjk = QStringLiteral("Noto Sans CJK SC");
    QStringList families;
    if (!name.isEmpty() && QFontDatabase::hasFamily(name)) families << name;
    families << (sans ? sansCjk : serifCjk) << (sans ? serifCjk : sansCjk);
    QFont font;
    font.setFamilies(families);
    // A size of zero or less becomes 1 point.
    font.setPointSizeF(points > 0 ? points : 1);
    font.setStyleStrategy(QFont::PreferQuality);
    return font;
}

}  // namespace mako68
