/*
 * Runs the built command-line program as a child process and checks the PDFs written by its print
 * subcommand. The panel subcommand first prints a plan as JSON, and the page counts of each PDF
 * are checked against that plan. Helpers write a task into the temporary directory, load the
 * bookcase task from the source tree and generate a forty-kind task. Failures are checked by exit
 * status, 2 for bad input and 1 for an output that cannot be written, each with exactly one line
 * on stderr.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/CliRun.h"
#include "PdfPages.h"
#include "printing/PrintPlanList.h"

namespace mako68 {
namespace {

using testing::CliRun;

// The arguments follow the program path after a space in one command string, and stderr goes to a
// file in the test's temporary directory.
CliRun Cli(const QTemporaryDir& dir, const std::string& args) {
    return testing::RunCli(std::string(MAKO68_CLI) + " " + args,
                           dir.filePath(QStringLiteral("stderr.txt")).toStdString());
}

// The file is always task.json, so a later call in the same directory overwrites the task that an
// earlier returned path points to.
std::string WriteTask(const QTemporaryDir& dir, const std::string& text) {
    const QString path = dir.filePath(QStringLiteral("task.json"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.c_str());
    return path.toStdString();
}

// The task is read from MAKO68_SOURCE_DIR when it is set and readable, otherwise from the source
// directory fixed at build time.
std::string BookcaseTask() {
    QFile file(QDir(QString::fromLocal8Bit(qgetenv("MAKO68_SOURCE_DIR")))
                   .filePath(QStringLiteral("tests/printing/bookcase.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        file.setFileName(QStringLiteral(MAKO68_BUILT_SOURCE_DIR "/tests/printing/bookcase.json"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    }
    return file.readAll().toStdString();
}

// 40 kinds of small parts: a parts list of two pages.
std::string FortyKindsTask() {
    // Part i measures 200 + 13i by 100 + 7i with quantity 3. For example, i = 39 gives 707 x 373.
    nlohmann::json task = {{"sheet", {{"length", 2440}, {"width", 1220}, {"kerf", 4}}}};
    for (int i = 0; i < 40; ++i) {
        task["parts"].push_back(
            {{"length", 200 + 13 * i}, {"width", 100 + 7 * i}, {"quantity", 3}});
    }
    return task.dump();
}

TEST(PrintCommand, TheFullSetHasEveryDocumentsPages) {
    for (const std::string& text : {BookcaseTask(), FortyKindsTask()}) {
        QTemporaryDir dir;
        const std::string task = WriteTask(dir, text);
        const CliRun panel = Cli(dir, "panel " + task + " --json");
        ASSERT_EQ(panel.status, 0) << panel.err;
        const nlohmann::json plan = nlohmann::json::parse(panel.out);
        const int pages = static_cast<int>(plan["pages"].size());
        const int parts = static_cast<int>(plan["parts"].size());
        ASSERT_GT(pages, 0);

        const QString pdf = dir.filePath(QStringLiteral("全套.pdf"));
        const CliRun print = Cli(dir, "print " + task + " --pdf '" + pdf.toStdString() + "'");
        ASSERT_EQ(print.status, 0) << print.err;
        // (n - 1) / k + 1 is n / k rounded up for n of at least 1. For example, 40 parts at 32
        // rows per page give 2 parts-list pages.
        const int planListPages = (pages - 1) / PlanListRowsPerPage(pages) + 1;
        const int partsListPages = (parts - 1) / 32 + 1;
        // The full set is one cover page, the plan list, the parts list and one card for each plan
        // page.
        EXPECT_EQ(test::PdfPageCount(pdf), 1 + planListPages + partsListPages + pages);

        const CliRun some = Cli(
            dir, "print " + task + " --pdf '" + pdf.toStdString() + "' --documents pages,cover");
        ASSERT_EQ(some.status, 0) << some.err;
        // The same PDF path is written again, so the count reflects only the cards and the cover.
        EXPECT_EQ(test::PdfPageCount(pdf), pages + 1);

        // With --cuts every cutting card is followed by its cut sequence.
        const CliRun cuts = Cli(
            dir, "print " + task + " --pdf '" + pdf.toStdString() + "' --documents pages --cuts");
        ASSERT_EQ(cuts.status, 0) << cuts.err;
        // Each card gains one cut-sequence page, which doubles the page count.
        EXPECT_EQ(test::PdfPageCount(pdf), 2 * pages);
    }
}

// The panel with --improve reports page counts before and after improvement. Printing without
// --improve must match the first count, and printing with "--improve 5" must match the second.
TEST(PrintCommand, ImprovePrintsTheImprovedPlan) {
    // The calculation cuts these from two sheets; the improvement stage from one.
    const std::string text = R"({"sheet": {"length": 1000, "width": 600, "kerf": 0}, "parts": [
        {"length": 450, "width": 250, "quantity": 1},
        {"length": 400, "width": 250, "quantity": 1},
        {"length": 400, "width": 150, "quantity": 5}]})";
    QTemporaryDir dir;
    const std::string task = WriteTask(dir, text);
    const CliRun panel = Cli(dir, "panel " + task + " --json --improve");
    ASSERT_EQ(panel.status, 0) << panel.err;
    const nlohmann::json plan = nlohmann::json::parse(panel.out);
    ASSERT_TRUE(plan["improvement"]["improved"].get<bool>());
    const int calculatedPages = plan["improvement"]["pages_before"];
    const int improvedPages = plan["improvement"]["pages_after"];
    ASSERT_LT(improvedPages, calculatedPages);

    const QString pdf = dir.filePath(QStringLiteral("cards.pdf"));
    const std::string printPages =
        "print " + task + " --pdf '" + pdf.toStdString() + "' --documents pages";
    ASSERT_EQ(Cli(dir, printPages).status, 0);
    EXPECT_EQ(test::PdfPageCount(pdf), calculatedPages);
    const CliRun improved = Cli(dir, printPages + " --improve 5");
    ASSERT_EQ(improved.status, 0) << improved.err;
    EXPECT_EQ(test::PdfPageCount(pdf), improvedPages);
}

TEST(PrintCommand, BadInputIsOneLineAndLeavesNoFile) {
    QTemporaryDir dir;
    const std::string good = WriteTask(dir, BookcaseTask());
    const std::string pdf = dir.filePath(QStringLiteral("out.pdf")).toStdString();
    // These cases lack --pdf, lack the task, name an unknown document, add --json or name a
    // missing task file. Each must exit with 2, print nothing on stdout and write one stderr line.
    const std::string cases[] = {
        "print " + good,       // no --pdf
        "print --pdf " + pdf,  // no task
        "print " + good + " --pdf " + pdf + " --documents covers",
        "print " + good + " --pdf " + pdf + " --json",
        "print " + dir.path().toStdString() + "/missing.json --pdf " + pdf,
    };
    for (const std::string& args : cases) {
        const CliRun run = Cli(dir, args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_TRUE(run.out.empty()) << args;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf))) << args;
    }
    // An output that cannot be written is not bad input, but fails the same way.
    const CliRun unwritable =
        Cli(dir, "print " + good + " --pdf " + dir.path().toStdString() + "/no/such/dir/out.pdf");
    // An unwritable output exits with 1, not 2.
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_EQ(std::count(unwritable.err.begin(), unwritable.err.end(), '\n'), 1);

    // This overwrites task.json, the file that good points to. The next run therefore reads a task
    // with a line width of 40 in its print settings and must reject it as bad input without
    // writing the PDF.
    WriteTask(dir, R"({"sheet": {"length": 2440, "width": 1220, "kerf": 4}, "parts": [
        {"length": 600, "width": 300, "quantity": 1}], "print": {"line_width": 40}})");
    const CliRun settings = Cli(dir, "print " + good + " --pdf " + pdf);
    EXPECT_EQ(settings.status, 2);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf)));
}

}  // namespace
}  // namespace mako68
