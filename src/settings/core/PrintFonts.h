#pragma once
// Which font names the print fonts may take, and what stands in for a font that is gone.

#include <QString>
#include <QStringList>

namespace mako68 {

// The font list of the settings window: `families` in their order, without every name whose
// first character is not above "@" (the vertical-writing faces are named "@...").
QStringList PrintFontNames(const QStringList& families);

// `name` when it is among `installed` (letter case aside); otherwise the first CJK face that is
// installed, so Chinese text never turns into boxes; empty when there is none at all.
QString InstalledFontOr(const QString& name, const QStringList& installed);

// The CJK faces tried in turn when a font is missing.
const QStringList& CjkFallbackFonts();

}  // namespace mako68
