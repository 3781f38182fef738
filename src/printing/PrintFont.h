#pragma once
// Fonts of the printed pages, chosen by the name in the settings.

#include <QFont>
#include <QString>

namespace mako68 {

// `name` at `points`; a name the system lacks, or text it has no glyphs for, falls back to the
// CJK fonts at hand (a sans face for a 黑体-like name, a serif one otherwise), never to boxes.
QFont PrintFont(const QString& name, double points);

}  // namespace mako68
