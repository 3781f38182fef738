#include "settings/core/PrintFonts.h"

namespace mako68 {

QStringList PrintFontNames(const QStringList& families) {
    QStringList names;
    for (const QString& family : families) {
        if (!family.isEmpty() && family.front().unicode() > u'@') names << family;
    }
    return names;
}

const QStringList& CjkFallbackFonts() {
    static const QStringList kFonts{
        QStringLiteral("Noto Sans CJK SC"),   QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
        QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("AR PL UMing CN"),
        QStringLiteral("Droid Sans Fallback"),
    };
    return kFonts;
}

QString InstalledFontOr(const QString& name, const QStringList& installed) {
    const auto find = [&](const QString& wanted) -> QString {
        for (const QString& family : installed) {
            if (family.compare(wanted, Qt::CaseInsensitive) == 0) return family;
        }
        return {};
    };
    if (!name.isEmpty()) {
        if (QString found = find(name); !found.isEmpty()) return found;
    }
    for (const QString& candidate : CjkFallbackFonts()) {
        if (QString found = find(candidate); !found.isEmpty()) return found;
    }
    // Any other face that names itself CJK will still show the characters.
    for (const QString& family : installed) {
        if (family.contains(QStringLiteral("CJK"), Qt::CaseInsensitive)) return family;
    }
    return {};
}

}  // namespace mako68
