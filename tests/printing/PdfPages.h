#pragma once
// Reads how many pages a PDF written by the program holds, without a PDF library: every page
// object carries "/Type /Page" in its uncompressed dictionary.

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace mako68::test {

inline int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    int count = 0;
    for (auto it = page.globalMatch(text); it.hasNext(); it.next()) ++count;
    return count;
}

}  // namespace mako68::test
