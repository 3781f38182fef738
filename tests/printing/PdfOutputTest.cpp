/*
 * Tests WritePdf, which runs a document callback and writes its pages to a PDF file. It also tests
 * PrintDocument's PDF destination, which first obtains a file name from a replaceable asker.
 * ThreePages is the shared document: three landscape pages with one line of text each.
 * PdfPageCount then counts the pages of the result.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "PdfPages.h"
#include "platform/widgets/ScriptedPrompts.h"
#include "printing/PdfOutput.h"
#include "printing/widgets/PrintOutput.h"

namespace mako68 {
namespace {

void ThreePages(PrintSurface& surface) {
    for (int p = 0; p < 3; ++p) {
        surface.SetOrientation(PageOrientation::Landscape);
        surface.SetUserScale(0, 0, 100, 100);
        surface.SetFont(QStringLiteral("宋体"), 12);
        surface.SetCurrentXY(10, 10);
        surface.PrintText(QStringLiteral("第 %1 页").arg(p + 1));
        surface.EndPage();
    }
}

TEST(WritePdf, WritesEveryPageOfTheDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("全套.pdf"));
    QString error;
    ASSERT_TRUE(WritePdf(path, QStringLiteral("全套"), ThreePages, &error)) << error.toStdString();
    EXPECT_EQ(test::PdfPageCount(path), 3);
}

// A document that ends no page is a failure: the error is set and no file is created. Failing over
// an existing file leaves its three pages in place, and a path in a missing directory also fails.
TEST(WritePdf, AFailureLeavesNoFileAndKeepsAnOldOne) {
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("empty.pdf"));
    QString error;
    EXPECT_FALSE(WritePdf(
        fresh, QStringLiteral("x"), [](PrintSurface&) {}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(fresh));

    const QString old = dir.filePath(QStringLiteral("old.pdf"));
    ASSERT_TRUE(WritePdf(old, QStringLiteral("x"), ThreePages));
    EXPECT_FALSE(WritePdf(old, QStringLiteral("x"), [](PrintSurface&) {}));
    EXPECT_EQ(test::PdfPageCount(old), 3);

    EXPECT_FALSE(WritePdf(dir.filePath(QStringLiteral("missing/dir/x.pdf")), QStringLiteral("x"),
                          ThreePages, &error));
}

// The asker is installed for the test's scope and reset to empty on destruction, so the lambda,
// which captures locals by reference, is not left installed after the test.
struct AskerGuard {
    explicit AskerGuard(PdfFileAsker asker) { SetPdfFileAsker(std::move(asker)); }
    ~AskerGuard() { SetPdfFileAsker({}); }
};

TEST(PrintDocument, APdfFileIsAskedForAndAFailureReportedOnce) {
    QTemporaryDir dir;
    // The answer has no extension, yet the file checked below is 方案.pdf, so ".pdf" is appended to
    // the chosen name.
    std::optional<QString> answer = dir.filePath(QStringLiteral("方案"));
    int asked = 0;
    AskerGuard guard([&](QWidget*, const QString& suggested) {
        ++asked;
        EXPECT_TRUE(suggested.endsWith(QStringLiteral("方案清单.pdf")));
        return answer;
    });
    ScriptedPrompts prompts;
    EXPECT_TRUE(PrintDocument(nullptr, prompts, PrintDestination::PdfFile,
                              QStringLiteral("方案清单"), ThreePages));
    EXPECT_EQ(test::PdfPageCount(dir.filePath(QStringLiteral("方案.pdf"))), 3);
    EXPECT_TRUE(prompts.asked().empty());

    answer = std::nullopt;  // cancelled: nothing written, nothing said
    EXPECT_FALSE(PrintDocument(nullptr, prompts, PrintDestination::PdfFile,
                               QStringLiteral("方案清单"), ThreePages));
    EXPECT_TRUE(prompts.asked().empty());

    // A write failure shows exactly one prompt with the standard title. The asker has been called
    // once for each of the three PrintDocument calls.
    answer = dir.filePath(QStringLiteral("no/such/dir/x.pdf"));
    EXPECT_FALSE(PrintDocument(nullptr, prompts, PrintDestination::PdfFile,
                               QStringLiteral("方案清单"), ThreePages));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].title, PromptTitle());
    EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace mako68
