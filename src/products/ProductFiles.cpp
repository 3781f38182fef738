/*
 * Maps between category file names and category names, builds the paths of the program folder's
 * files, and lists the category files. ListCategories turns each matched file name into a name
 * with CategoryName, and CategoryPath builds the file name back from a name, so both directions
 * rest on the same prefix and suffix.
 */
#include "products/ProductFiles.h"

#include <QDir>
#include <QFileInfo>

namespace mako68 {

namespace {

const QString kPrefix = QStringLiteral("TCP");
const QString kSuffix = QStringLiteral(".mdb");

}  // namespace

QString CategoryName(const QString& fileName) {
    // Too short to hold "TCP" and ".mdb" (7 characters) gives the empty name; "TCP.mdb" itself
    // passes and yields mid(3, 0), also empty.
    if (fileName.size() < kPrefix.size() + kSuffix.size()) return {};
    return fileName.mid(kPrefix.size(), fileName.size() - kPrefix.size() - kSuffix.size());
}

QString CategoryPath(const QString& folder, const QString& name) {
    // The name is not checked here; IsValidCategoryName is the test for typed names.
    return folder + QLatin1Char('/') + kPrefix + name + kSuffix;
}

bool IsValidCategoryName(const QString& name) {
    for (const QChar c : name) {
        // Both separators are refused whatever the platform, so a name never points into another
        // folder.
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
    }
    return true;
}

std::vector<Category> ListCategories(const QString& folder) {
    const QDir dir(folder);
    // QDir matches name filters without regard to case unless told otherwise, so "tcpA.MDB" is
    // listed too; CategoryName cuts by length only, so its name is still "A".
    const QStringList files =
        dir.entryList({kPrefix + QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name);
    std::vector<Category> categories;
    categories.reserve(files.size());
    for (const QString& file : files)
        categories.push_back({CategoryName(file), dir.filePath(file)});
    return categories;
}

QString TemplatePath(const QString& folder) {
    return folder + QLatin1Char('/') + productdb::kTemplateFile;
}

QString ScratchPath(const QString& folder) {
    return folder + QLatin1Char('/') + productdb::kScratchFile;
}

}  // namespace mako68
