/*
 * Works on product category files: each category is a database file, and its listed tables are its
 * products. Listing hides table names beginning "ms" or "sqlite_", and the name check refuses
 * those prefixes, so every product created through it appears in the list. AddCategory copies the
 * template under a temporary name, drops its collected table and renames the copy into place.
 * Dropping a product or deleting a category removes the table or the file directly.
 */
#include "products/ProductCatalog.h"

#include <QFile>

#include "platform/FileOps.h"
#include "products/ProductFiles.h"
#include "taskdata/TaskDatabase.h"
#include "taskdata/TaskSchema.h"

namespace mako68 {

namespace {

bool IsListedName(const QString& name) {
    // Case-insensitive, so "MSfoo" and "SQLITE_x" are hidden too.
    return !name.startsWith(QStringLiteral("ms"), Qt::CaseInsensitive) &&
           !name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive);
}

}  // namespace

Result<QStringList> ListProducts(Database& category) {
    Result<QStringList> tables = category.TableNames();
    if (!tables) return tables;
    QStringList products;
    for (const QString& table : tables.value()) {
        if (IsListedName(table)) products << table;
    }
    return products;
}

ProductNameCheck CheckProductName(const QStringList& existing, const QString& name) {
    // The order decides the result: "" is Empty, which has no refusal text, "  " is Blank, and a
    // duplicate name with a hidden prefix is reported as Duplicate.
    if (name.isEmpty()) return ProductNameCheck::Empty;
    if (name.trimmed().isEmpty()) return ProductNameCheck::Blank;
    // SQLite compares table names without letter case: a second table of that name cannot be.
    if (existing.contains(name, Qt::CaseInsensitive)) return ProductNameCheck::Duplicate;
    if (!IsListedName(name)) return ProductNameCheck::Hidden;
    return ProductNameCheck::Ok;
}

QString ProductNameRefusal(ProductNameCheck check) {
    switch (check) {
        case ProductNameCheck::Blank:
            return QStringLiteral("新输入的产品名称不能全是空格");
        case ProductNameCheck::Duplicate:
            return QStringLiteral("新输入的产品名称不能与现有的名称重复");
        case ProductNameCheck::Hidden:
            return QStringLiteral("新输入的产品名称不能以 ms 或 sqlite_ 开头");
        case ProductNameCheck::Ok:
        case ProductNameCheck::Empty:
            break;
    }
    return {};
}

Status CreateProduct(Database& category, Database& taskDb, const QString& name) {
    // One CREATE statement: the table is there complete or not at all.
    return CreateTableLike(category, name, taskDb, taskdb::kProductTemplate);
}

Status DropProduct(Database& category, const QString& name) {
    // Quoting keeps a name with spaces or quotes one identifier.
    return category.Exec(QStringLiteral("DROP TABLE ") + Database::QuoteIdentifier(name));
}

AddCategoryOutcome AddCategory(const QString& folder, const QString& name) {
    if (!IsValidCategoryName(name)) return AddCategoryOutcome::InvalidName;
    const QString target = CategoryPath(folder, name);
    if (QFile::exists(target)) return AddCategoryOutcome::Exists;
    const QString source = TemplatePath(folder);
    if (!FileExists(source)) return AddCategoryOutcome::NoTemplate;

    // Built under a name the category list does not match, then renamed into place.
    const QString building = target + QStringLiteral(".building");
    (void)RemoveFile(building);
    bool ok = CopyFile(source, building).ok() && SetArchiveOnly(building).ok();
    if (ok) {
        Database db;
        ok = db.Open(building).ok();
        // The template's collected table is dropped, so the new category holds only products.
        if (ok && db.TableExists(productdb::kCollectedTable)) {
            ok = db.Exec(QStringLiteral("DROP TABLE ") +
                         Database::QuoteIdentifier(productdb::kCollectedTable))
                     .ok();
        }
    }
    // The rename comes last so a category file appears only when complete; QFile::rename fails if
    // the target exists, so a file made meanwhile is not overwritten.
    ok = ok && QFile::rename(building, target);
    if (!ok) {
        (void)RemoveFile(building);
        return AddCategoryOutcome::Failed;
    }
    return AddCategoryOutcome::Added;
}

QString AddCategoryRefusal(AddCategoryOutcome outcome) {
    switch (outcome) {
        case AddCategoryOutcome::InvalidName:
            return QStringLiteral("产品分类名称中不能含有 / 或 \\ 等字符");
        case AddCategoryOutcome::NoTemplate:
            return QStringLiteral("找不到产品数据库样板文件 model.lib，不能建立新的产品分类");
        case AddCategoryOutcome::Failed:
            return QStringLiteral("不能建立新的产品分类数据库文件");
        case AddCategoryOutcome::Added:
        case AddCategoryOutcome::Exists:
            break;
    }
    return {};
}

Status DeleteCategory(const QString& path) {
    // A category is only its file, so deleting it is deleting that file.
    return RemoveFile(path);
}

}  // namespace mako68
