/*
 * Filters font family names for the font list and finds a candidate among installed families
 * ignoring case.
 */
#include "settings/core/PrintFonts.h"

namespace mako68 {

QStringList PrintFontNames(const QStringList& families) {
    QStringList names;
    for (const QString& family : families) {
        // Keeps names whose first UTF-16 unit is above '@'; empty names are dropped.
        if (!family.isEmpty() && family.front().unicode() > u'@') names << family;
    }
    return names;
}

QString FirstInstalled(const QStringList& candidates, const QStringList& installed) {
    for (const QString& candidate : candidates) {
        for (const QString& family : installed) {
            // Candidates are the outer loop, so candidate order wins; an empty candidate never
            // matches.
            if (!candidate.isEmpty() && family.compare(candidate, Qt::CaseInsensitive) == 0) {
                return family;
            }
        }
    }
    return {};
}

}  // namespace mako68
