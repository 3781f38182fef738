#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>

#include "../app_panes/MainWindowFixture.h"
#include "app/CalcController.h"
#include "app/storage/PlanExport.h"
#include "exchange/TextDecoding.h"
#include "optimizer/CutSequence.h"
#include "presentation/DiagramPage.h"
#include "taskdata/editor/DataPage.h"
#include "taskdata/editor/PartsImportDialog.h"

namespace mako68 {
namespace {

using testing::MainWindowFixture;

// A workshop's way with the program: a parts list saved by a Chinese spreadsheet program (GBK)
// replaces the default task's parts, is calculated and exported; the exported parts list read
// back gives the same plan, and the diagram page shows each page's cut sequence.
TEST(ExchangeRoundTrip, SpreadsheetListInPlanOutAndBackAgain) {
    MainWindowFixture fixture;
    fMain& w = fixture.Window();
    DataPage& data = *w.PedDg();
    data.SetImportConfirm([](PartsImportDialog& dialog) {
        dialog.ReplaceButton()->setChecked(true);
        return true;
    });
    const auto calculate = [&w] {
        w.RunCommand(MainCommand::Calculate);
        w.Calc()->waitForFinished();
        QApplication::processEvents();
        return std::vector<std::string>(w.Plan().PageCode.begin() + 1,
                                        w.Plan().PageCode.begin() + 1 + w.Plan().PageCount);
    };
    const QString folder = fixture.Paths().folder;
    const QString sheet = folder + QStringLiteral("/橱柜.csv");
    {
        const std::string gbk =
            Recode(
                "零件名称,长度,宽度,数量,纹路\r\n侧板,720,560,2,是\r\n顶底板,764,560,2,是\r\n"
                "层板,760,540,3,否\r\n背板,780,720,1,否\r\n门板,715,396,2,是\r\n",
                "UTF-8", "GBK")
                .value();
        QFile file(sheet);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(gbk.data(), static_cast<qint64>(gbk.size()));
    }
    fixture.Prompts().AnswerMessage(PromptAnswer::Yes);  // replace the default task's parts
    ASSERT_EQ(data.ImportParts(sheet), 5);
    EXPECT_EQ(data.KindCount(), 5);
    const std::vector<std::string> first = calculate();
    ASSERT_EQ(w.Plan().PlanValid, -1);
    ASSERT_FALSE(first.empty());

    const QString planCsv = folder + QStringLiteral("/橱柜_方案.csv");
    const Result<QString> partsCsv = ExportPlanFiles(w.Plan(), planCsv);
    ASSERT_TRUE(partsCsv);

    fixture.Prompts().AnswerMessage(PromptAnswer::Yes);
    ASSERT_EQ(data.ImportParts(partsCsv.value()), 5);
    EXPECT_EQ(calculate(), first);

    w.RunCommand(MainCommand::ShowDiagrams);
    QApplication::processEvents();
    w.PedPrn()->setCutsShown(true);
    const CutSequence sequence = DecomposePage(w.Plan(), 1);
    ASSERT_TRUE(sequence.guillotine);
    EXPECT_GT(w.PedPrn()->cutList()->count(), static_cast<int>(sequence.cuts.size()));
    MainWindowFixture::Shot(&w, QStringLiteral("diagram-with-cuts"));
}

}  // namespace
}  // namespace mako68
