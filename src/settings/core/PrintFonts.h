#pragma once
// Which font names the print fonts may take, and which installed face stands in for one.

#include <QString>
#include <QStringList>

namespace mako68 {

// The font list of the settings window: `families` in their order, without every name whose
// first character is not above "@" (the vertical-writing faces are named "@...").
QStringList PrintFontNames(const QStringList& families);

// The first of `candidates` that is among `installed`, in the installed spelling (letter case
// aside); empty when none is.
QString FirstInstalled(const QStringList& candidates, const QStringList& installed);

}  // namespace mako68
