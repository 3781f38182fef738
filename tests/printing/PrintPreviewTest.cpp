/*
 * Tests the full print set through the preview destination. A zero-delay timer fires once the
 * modal preview dialog runs. It reads the dialog's page count, optionally saves a screenshot to
 * the directory named by MAKO68_SHOT_DIR, prints the preview to a PDF and accepts the dialog. The
 * test then checks the page counts of both the preview and the PDF, and that no prompt was asked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include "PdfPages.h"
#include "PrintFixtures.h"
#include "platform/widgets/ScriptedPrompts.h"
#include "printing/PrintSet.h"
#include "printing/widgets/PrintOutput.h"

namespace mako68 {
namespace {

TEST(PrintPreview, ShowsTheWholeSetAndPrintsItToAPdf) {
    const PlanModel plan = test::ManyKindsPlan(6, 3);
    const PrintInputs inputs{&plan, test::PartsOf(40), test::TestContext()};
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("preview.pdf"));
    int shownPages = -1;
    // The preview is modal: look at it once it is up, print it to a file, close it.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(view, nullptr);
        view->updatePreview();
        shownPages = view->pageCount();
        if (!qEnvironmentVariableIsEmpty("MAKO68_SHOT_DIR")) {
            dialog->grab().save(qEnvironmentVariable("MAKO68_SHOT_DIR") + "/preview.png");
        }
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        view->print();
        dialog->accept();
    });
    ScriptedPrompts prompts;
    EXPECT_TRUE(PrintDocument(
        nullptr, prompts, PrintDestination::Preview, QStringLiteral("下料方案全套图纸"),
        [&](PrintSurface& surface) { PrintDocuments(surface, FullPrintSet(), inputs); }));
    // Three plan pages fit on one list page. Forty parts take two pages, and each plan page gets
    // its own card.
    const int expected = 1 + 1 + 2 + 3;  // cover, plan list, parts list of 40, three cards
    EXPECT_EQ(shownPages, expected);
    EXPECT_EQ(test::PdfPageCount(pdf), expected);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace mako68
