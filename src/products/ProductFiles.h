#pragma once
// The files of the product database in the program folder: one file "TCP" + name + ".mdb" per
// product category, the template model.lib and the product window's scratch file Tables.mdb.

#include <QString>
#include <vector>

namespace mako68 {

namespace productdb {

inline const QString kTemplateFile = QStringLiteral("model.lib");
inline const QString kScratchFile = QStringLiteral("Tables.mdb");
// The collected parts list in the scratch file (also the template's only table).
inline const QString kCollectedTable = QStringLiteral("temp");

// Fields of a product table and of `temp`, positions 0..7. The first six are those of a task
// parts table (taskdb::kSerial ... taskdb::kPartName).
inline const QString kThickness = QStringLiteral("厚度");
inline const QString kMaterial = QStringLiteral("材料");
inline constexpr int kProductFields = 8;

// Limits of what one generated task can hold and one merged quantity can be.
inline constexpr int kMaxAddedProducts = 64;
inline constexpr int kMaxKindsPerTask = 64;
inline constexpr int kMaxQuantity = 32767;

}  // namespace productdb

struct Category {
    QString name;  // the file name without "TCP" and ".mdb"
    QString path;  // full path of the file

    bool operator==(const Category&) const = default;
};

// The category a file name stands for: TCP柜类.mdb holds 柜类, TCP.mdb the empty name.
QString CategoryName(const QString& fileName);
// The path of a category's file in `folder`.
QString CategoryPath(const QString& folder, const QString& name);
// Whether a typed category name can name a file in the folder itself (no folder separators, no
// control characters).
bool IsValidCategoryName(const QString& name);

// The category files of the folder (matching TCP*.mdb in any letter case), sorted by file name so
// that the menu keeps its order whatever order the file system lists them in.
std::vector<Category> ListCategories(const QString& folder);

QString TemplatePath(const QString& folder);
QString ScratchPath(const QString& folder);

}  // namespace mako68
