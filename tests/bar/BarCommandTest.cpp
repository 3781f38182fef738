// mako68-cli bar run as a process: the JSON answer of the worked example, the readable list, and
// bad input refused with one line and exit status 2.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace {

// Outcome of one run. exitCode stays -1 when the process does not finish within the wait in
// Command, so every status check then fails.
struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Each test gets its own temporary directory, removed with the fixture. It holds the task file and
// any output files.
class BarCommandTest : public ::testing::Test {
protected:
    // Without a usable directory every task path would be wrong, so the test stops here.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Runs `mako68-cli bar` with `task` written to a file, the file's path first among `args`.
    CliRun WithTask(const QByteArray& task, QStringList args = {}, const QString& outputFile = {}) {
        const QString path = dir_.filePath(QStringLiteral("task.json"));
        QFile file(path);
        // If the file cannot be opened nothing is written, and the program then meets a missing or
        // empty file instead of the task.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(task);
        file.close();
        // args is a copy, so prepending the task path leaves the caller's list alone. Options
        // given by the test follow the path.
        args.prepend(path);
        return Command(args, outputFile);
    }

    // Runs the program with "bar" in front of args. When outputFile is given, stdout goes to that
    // file and run.out stays empty.
    CliRun Command(const QStringList& args, const QString& outputFile = {}) {
        QProcess process;
        if (!outputFile.isEmpty()) process.setStandardOutputFile(outputFile);
        // BAR_TEST_PROGRAM_DIR is a string literal macro, so it joins "/mako68-cli" at compile
        // time.
        process.start(QStringLiteral(BAR_TEST_PROGRAM_DIR "/mako68-cli"),
                      QStringList{QStringLiteral("bar")} + args);
        // Closes the child's stdin at once, so a read from it sees end of input instead of
        // waiting.
        process.closeWriteChannel();
        CliRun run;
        // Waits at most 60 seconds. On timeout the default CliRun is returned, with exit code -1
        // and empty output.
        if (!process.waitForFinished(60000)) return run;
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    QTemporaryDir dir_;
};

// With stock 6000 and kerf 3, each effective length is the length plus 3, so 2000 becomes 2003.
// The 900 row has quantity 0. Effective demand is 10×2003 + 12×1503 + 8×1203 + 20×803 = 63750, and
// 63750 / 6000 = 10.625, so 11 bars is the least possible.
const QByteArray kWorkedExample =
    R"({"stock": 6000, "kerf": 3, "parts": [{"length": 1200, "quantity": 8},
        {"length": 2000, "quantity": 10}, {"length": 800, "quantity": 20},
        {"length": 1500, "quantity": 12}, {"length": 900, "quantity": 0}]})";

TEST_F(BarCommandTest, WorkedExampleAsJson) {
    // Parts in any order, one to be dropped: the kinds come out by descending length.
    const CliRun run = WithTask(kWorkedExample, {QStringLiteral("--json")});
    // stderr is streamed into the failure message, so an unexpected refusal shows its reason.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Traced: row one is 2003 + 1503 + 3×803 = 5915, leaving 85, and the last row is 2003 + 1203 +
    // 2×803 = 4812, leaving 1188. The bars are 6 + 3 + 1 + 1 = 11, and kind 1 gets 6 + 3 + 0 + 1 =
    // 10 pieces.
    EXPECT_EQ(run.out.toStdString(),
              R"({"kinds":[)"
              R"({"kind":1,"length":2000,"effective":2003,"quantity":10,"produced":10},)"
              R"({"kind":2,"length":1500,"effective":1503,"quantity":12,"produced":12},)"
              R"({"kind":3,"length":1200,"effective":1203,"quantity":8,"produced":8},)"
              R"({"kind":4,"length":800,"effective":803,"quantity":20,"produced":20}],)"
              R"("rows":[)"
              R"({"bars":6,"pieces":[1,1,0,3],"remainder":85,"leftover":false},)"
              R"({"bars":3,"pieces":[1,1,2,0],"remainder":88,"leftover":false},)"
              R"({"bars":1,"pieces":[0,3,1,0],"remainder":288,"leftover":false},)"
              R"({"bars":1,"pieces":[1,0,1,2],"remainder":1188,"leftover":true}],)"
              R"("total_bars":11})"
              "\n");
    // A solved task writes nothing to stderr.
    EXPECT_TRUE(run.err.isEmpty());
}

TEST_F(BarCommandTest, ImproveSaysWhetherItSavedBars) {
    // The worked example is already at its least bars; the improvement keeps its plan.
    const CliRun kept =
        WithTask(kWorkedExample, {QStringLiteral("--json"), QStringLiteral("--improve")});
    ASSERT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    // 11 bars is already the length bound worked out for kWorkedExample, so --improve must report
    // no change, with 11 on both sides.
    const QString keptText = QString::fromUtf8(kept.out);
    EXPECT_TRUE(keptText.contains(QStringLiteral(
        R"("total_bars":11,"improvement":{"improved":false,"bars_before":11,"bars_after":11)")))
        << kept.out.toStdString();

    // Here 100 pieces total 1212 mm on 50 mm bars with no kerf. Since 1212 / 50 = 24.24, 25 bars
    // is the bound, and the expected text reports 26 before and 25 after.
    const QByteArray shortStock =
        R"({"stock": 50, "parts": [{"length": 35, "quantity": 4}, {"length": 34, "quantity": 3},
            {"length": 33, "quantity": 1}, {"length": 32, "quantity": 3}, {"length": 31, "quantity": 1},
            {"length": 29, "quantity": 1}, {"length": 28, "quantity": 1}, {"length": 27, "quantity": 2},
            {"length": 26, "quantity": 3}, {"length": 25, "quantity": 5}, {"length": 24, "quantity": 4},
            {"length": 23, "quantity": 3}, {"length": 21, "quantity": 2}, {"length": 20, "quantity": 2},
            {"length": 18, "quantity": 2}, {"length": 17, "quantity": 2}, {"length": 16, "quantity": 1},
            {"length": 15, "quantity": 2}, {"length": 14, "quantity": 3}, {"length": 13, "quantity": 2},
            {"length": 11, "quantity": 3}]})";
    // Without --json the improvement is reported in the readable text. The value "5" follows
    // --improve directly.
    const CliRun saved = WithTask(shortStock, {QStringLiteral("--improve"), QStringLiteral("5")});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(saved.out).contains(QStringLiteral("优化改进：少用 1 根棒料（26 → 25）")))
        << saved.out.toStdString();
}

// Checks the readable list without --json. The cells looked for include the total "(11)" and the
// 1188 remainder of the last row. That fourth row, the leftover one in the JSON test, is expected
// with a leading asterisk.
TEST_F(BarCommandTest, ReadableListShowsTheGridTexts) {
    const CliRun run = WithTask(kWorkedExample);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = QString::fromUtf8(run.out);
    // Each cell is converted from UTF-8 because the Chinese headings are multibyte. A missing cell
    // prints itself together with the whole output.
    for (const char* cell : {"用料", "零件4", "剩余", "(11)", "裁法3", "*裁法4", "1188", "(mm)"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(cell))) << cell << "\n"
                                                            << run.out.toStdString();
    }
    EXPECT_EQ(text.count(QLatin1Char('\n')), 7);  // three heading rows and four plan rows
}

// Every refusal must give exit status 2, nothing on stdout, and exactly one newline on stderr, in
// a line containing the case's says text.
TEST_F(BarCommandTest, BadInputIsOneLineAndStatusTwo) {
    struct Case {
        const char* what;
        QByteArray task;
        QStringList extra;
        const char* says;
    };
    // In "part too long with the kerf" the 6000 part is listed second, but 6000 + 3 exceeds the
    // stock. It is named as kind 1 because kinds are numbered by descending length.
    // QByteArrayLiteral keeps the NUL case's embedded zero byte and trailing {} in the bytes
    // written.
    const Case cases[] = {
        {"not JSON", "{stock: 6000", {}, "not valid JSON"},
        {"not an object", "[6000]", {}, "JSON object"},
        {"no stock", R"({"parts": []})", {}, "stock"},
        {"fractional stock", R"({"stock": 6000.5, "parts": []})", {}, "stock"},
        {"text kerf", R"({"stock": 6000, "kerf": "3", "parts": []})", {}, "kerf"},
        {"negative kerf", R"({"stock": 6000, "kerf": -1, "parts": []})", {}, "锯缝"},
        {"kerf beyond the stock", R"({"stock": 6000, "kerf": 1e30, "parts": []})", {}, "锯缝"},
        {"zero stock", R"({"stock": 0, "parts": [{"length": 10, "quantity": 1}]})", {}, "材料长度"},
        {"no parts", R"({"stock": 6000})", {}, "parts"},
        {"part without quantity", R"({"stock": 6000, "parts": [{"length": 10}]})", {}, "part 1"},
        {"fractional length",
         R"({"stock": 6000, "parts": [{"length": 1.5, "quantity": 1}]})",
         {},
         "part 1"},
        {"part too long with the kerf",
         R"({"stock": 6000, "kerf": 3, "parts": [{"length": 100, "quantity": 1},
            {"length": 6000, "quantity": 2}]})",
         {},
         "零件1"},
        {"no usable part row",
         R"({"stock": 6000, "parts": [{"length": 0, "quantity": 3}, {"length": 10, "quantity": 0}]})",
         {},
         "no usable part"},
        {"no part rows", R"({"stock": 6000, "parts": []})", {}, "no usable part"},
        {"a second value after the task",
         R"({"stock": 6000, "parts": [{"length": 10, "quantity": 1}]} {})",
         {},
         "not valid JSON"},
        {"a NUL byte after the task",
         QByteArrayLiteral("{\"stock\": 6000, \"parts\": [{\"length\": 10, \"quantity\": 1}]}\0{}"),
         {},
         "NUL"},
        {"unknown option", R"({"stock": 6000, "parts": []})", {QStringLiteral("--fast")}, "--fast"},
        {"two task files",
         R"({"stock": 6000, "parts": []})",
         {QStringLiteral("other.json")},
         "one task file"},
        {"pdf without a file",
         R"({"stock": 6000, "parts": []})",
         {QStringLiteral("--pdf")},
         "--pdf"},
        {"text material", R"({"stock": 6000, "material": 7, "parts": []})", {}, "material"},
    };
    // SCOPED_TRACE adds the case name to any failure inside this iteration.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CliRun run = WithTask(c.task, c.extra);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        // Counting newlines enforces the one-line rule: a multi-line message fails, and so does no
        // message at all.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
    }
    // The program must refuse the same way with no task path at all, and with a path to a file
    // that does not exist. No says text is checked for these two.
    for (const QStringList& args :
         {QStringList{}, QStringList{dir_.filePath(QStringLiteral("missing.json"))}}) {
        const CliRun run = Command(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}

// The task gains a material entry. With --pdf the readable list still goes to stdout, and the file
// gets the printed list.
TEST_F(BarCommandTest, PdfHoldsThePrintedListBesideTheTable) {
    QByteArray task = kWorkedExample;
    // The replace depends on the exact text "\"kerf\": 3," in kWorkedExample. If that text
    // changes, nothing is inserted.
    task.replace("\"kerf\": 3,", "\"kerf\": 3, \"material\": \"6063 型材\",");
    const QString pdf = dir_.filePath(QStringLiteral("list.pdf"));
    const CliRun run = WithTask(task, {QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("*裁法4"));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The trailing \n or \r keeps "/Type /Pages" out of the count, so this asserts exactly one
    // page object.
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);

    // A folder that is not there: the plan is printed, the list is not, status 1.
    const QString nowhere = dir_.filePath(QStringLiteral("no/such/list.pdf"));
    // The missing folder makes the PDF write fail after the plan is printed. The run must exit 1
    // with an error, and no file may be left behind.
    const CliRun failed = WithTask(task, {QStringLiteral("--pdf"), nowhere});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_FALSE(failed.err.isEmpty());
    EXPECT_FALSE(QFile::exists(nowhere));
}

// /dev/full accepts opens but fails every write, so the result cannot be written in either the
// readable or the JSON form.
TEST_F(BarCommandTest, AResultThatCannotBeWrittenIsAFailure) {
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("--json")}}) {
        // Stdout goes to /dev/full through setStandardOutputFile. The program must notice the
        // failed write and exit 1 with one line saying "cannot write".
        const CliRun run = WithTask(kWorkedExample, args, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("cannot write")) << run.err.toStdString();
    }
}

}  // namespace
