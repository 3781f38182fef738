#pragma once
// Test fixture: a program folder in a temporary directory holding the delivered task database
// (open as the working copy), model.lib and the two delivered category files, all made from the
// SQL in data/db.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../taskdata/DeliveredTaskDb.h"
#include "platform/Database.h"
#include "products/CollectedParts.h"
#include "products/ProductFiles.h"

namespace mako68::testing {

inline const QString kCabinets = QStringLiteral("TCP柜类.mdb");
inline const QString kDesks = QStringLiteral("TCP桌类.mdb");

// Makes the delivered files in `folder`; `withTemplate` false leaves model.lib out.
inline void MakeProductFiles(const QString& folder, bool withTemplate = true) {
    QStringList files{kCabinets, kDesks};
    if (withTemplate) files << productdb::kTemplateFile;
    for (const QString& file : files) {
        QString error;
        ASSERT_TRUE(MakeDeliveredDb(folder + QLatin1Char('/') + file, file, &error))
            << error.toStdString();
    }
}

class ProductFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        folder_ = dir_.path();
        ASSERT_TRUE(MakeDeliveredTaskDb(Path("work.lib")));
        ASSERT_TRUE(taskDb_.Open(Path("work.lib")).ok());
        MakeProductFiles(folder_);
    }

    QString Path(const QString& file) const { return folder_ + QLatin1Char('/') + file; }

    // Rows of a query as text, fields joined by "|", for compact comparisons.
    static QStringList Lines(Database& db, const QString& sql, const QVariantList& values = {}) {
        const Result<Rows> rows = db.Query(sql, values);
        QStringList lines;
        if (!rows) return {rows.status().message()};
        for (const QVariantList& row : rows->values) {
            QStringList fields;
            for (const QVariant& v : row) fields << v.toString();
            lines << fields.join(QLatin1Char('|'));
        }
        return lines;
    }

    QTemporaryDir dir_;
    QString folder_;
    Database taskDb_;
};

// The folder with an empty collected list open as scratch_ and the cabinets as category_.
class CollectedListTest : public ProductFolderTest {
protected:
    void SetUp() override {
        ProductFolderTest::SetUp();
        ASSERT_EQ(PrepareScratch(folder_, scratch_, taskDb_), ScratchOutcome::Ready);
        ASSERT_TRUE(category_.Open(Path(kCabinets)).ok());
    }

    Database scratch_;
    Database category_;
};

}  // namespace mako68::testing
