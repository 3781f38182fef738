/*
 * Builds product tables for tests. MakeProduct creates the table through CreateProduct, then
 * inserts one row per Part into the seven part columns with bound values, and the table numbers 序号
 * itself. A failed step marks the test failed and returns from the helper.
 */
#pragma once
// Test helper: product tables with given part rows (长度, 宽度, 数量, 定向, 名称, 厚度, 材料).

#include <gtest/gtest.h>

#include <vector>

#include "platform/Database.h"
#include "products/ProductCatalog.h"

namespace mako68::testing {

struct Part {
    int length;
    int width;
    int quantity;
    int grain;
    QString name;
    double thickness;
    QString material;
};

inline void MakeProduct(Database& category, Database& taskDb, const QString& name,
                        const std::vector<Part>& parts) {
    ASSERT_TRUE(CreateProduct(category, taskDb, name).ok()) << name.toStdString();
    for (const Part& p : parts) {
        ASSERT_TRUE(
            category
                .Exec("INSERT INTO " + Database::QuoteIdentifier(name) +
                          " (长度, 宽度, 数量, 定向, 名称, 厚度, 材料) VALUES (?, ?, ?, ?, "
                          "?, ?, ?)",
                      {p.length, p.width, p.quantity, p.grain, p.name, p.thickness, p.material})
                .ok());
    }
}

}  // namespace mako68::testing
