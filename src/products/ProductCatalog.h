#pragma once
// Categories and products: the products of a category file, creating and dropping a product
// table, adding and deleting a category file. Product names reach SQL only as quoted identifiers,
// so a name holding quotes, blanks or SQL text is stored and found as typed. Each change happens
// in one step: a failure leaves no half-made table or file behind.

#include <QString>
#include <QStringList>

#include "platform/Database.h"
#include "platform/Status.h"

namespace mako68 {

// The products of an open category file: its tables in catalogue order, leaving out SQLite's
// own and those whose name begins with "ms" in any letter case.
Result<QStringList> ListProducts(Database& category);

// Why a typed product name cannot be created.
enum class ProductNameCheck {
    Ok,
    Empty,      // nothing typed: the command ends without a message
    Blank,      // only blanks
    Duplicate,  // equal to an existing product, also when only letter case differs
    Hidden,     // would not be listed (begins with "ms") or is reserved by the database
};
ProductNameCheck CheckProductName(const QStringList& existing, const QString& name);
// The message for a refused name; empty for Ok and Empty.
QString ProductNameRefusal(ProductNameCheck check);

// Makes an empty product table `name` in the category file with the structure of the task
// database's product template TempCL.
Status CreateProduct(Database& category, Database& taskDb, const QString& name);
// Drops a product table.
Status DropProduct(Database& category, const QString& name);

enum class AddCategoryOutcome {
    Added,
    Exists,       // the file is there already: nothing happens
    InvalidName,  // the name cannot be a file name in the folder
    NoTemplate,   // model.lib is missing
    Failed,       // the copy could not be made; nothing is left behind
};
// Makes the category file from model.lib, without the template's collected-parts table, so a
// new category starts with no products. The file appears complete or not at all.
AddCategoryOutcome AddCategory(const QString& folder, const QString& name);
// The message for an outcome that is not silent; empty for Added and Exists.
QString AddCategoryRefusal(AddCategoryOutcome outcome);

// Deletes a category file.
Status DeleteCategory(const QString& path);

}  // namespace mako68
