#pragma once
// The texts of the about window.

#include <QString>
#include <QStringList>

namespace mako68 {

// "版本 " + major.minor.revision, each as a plain number.
QString VersionText(int major, int minor, int revision);

// The caption "关于 " + title and the title line "《" + title + "》".
QString AboutCaption(const QString& applicationTitle);
QString AboutTitle(const QString& applicationTitle);

// The six information lines under the title.
QStringList AboutLines();

}  // namespace mako68
