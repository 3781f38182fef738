/*
 * Runs PrepareStartFiles on a fresh program folder for each mix of good, garbage, empty and
 * missing system.lib and system.bak. A fixed clock makes the set-aside names known in advance.
 * Each case checks the outcome, the notice that StartNotice builds from the findings, the files
 * set aside, and that no file's bytes are lost. Further tests cover a set-aside name already
 * taken, help pages restored only when missing, the delivered database written only where no file
 * exists, and how SQL text is split into statements.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <optional>

#include "ProgramFolder.h"
#include "app/storage/DeliveredFiles.h"
#include "app/storage/StartChecks.h"
#include "app/storage/WorkFiles.h"
#include "platform/FileOps.h"

namespace mako68 {
namespace {

using testing::Bytes;
using testing::WriteBytes;

// Every file of the folder (help/ left out) with its bytes.
std::map<QString, QByteArray> Files(const QString& folder) {
    // The map sorts by name, so set-aside names come out in name order, system.bak before
    // system.lib, as the both-damaged case lists them.
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        files[name] = Bytes(folder + "/" + name);
    }
    return files;
}

TEST(StartChecks, DamagedFilesAreSetAsideToldAndNeverDeleted) {
    const QDateTime now(QDate(2026, 12, 13), QTime(3, 40, 5));
    const QByteArray garbage(4096, '\x7f');
    const QByteArray empty;
    struct Case {
        const char* what;
        std::optional<QByteArray> lib, bak;  // nullopt: missing; "good": the delivered database
        StartFiles outcome;
        QStringList kept;       // names of the files set aside
        QStringList noticeHas;  // what the notice says
    };
    const QByteArray good("good");
    const Case cases[] = {
        {"garbage library, good backup",
         garbage,
         good,
         StartFiles::Ready,
         {"system.lib.damaged-20261213-034005"},
         {"任务数据库 system.lib 已损坏或为空，已改名保存为 system.lib.damaged-20261213-034005。",
          "已从备份 system.bak 恢复任务数据库"}},
        {"empty library, good backup",
         empty,
         good,
         StartFiles::Ready,
         {"system.lib.damaged-20261213-034005"},
         {"已从备份 system.bak 恢复任务数据库"}},
        {"garbage library, no backup",
         garbage,
         std::nullopt,
         StartFiles::NoDatabase,
         {"system.lib.damaged-20261213-034005"},
         {"现在没有可用的任务数据库。"}},
        {"good library, garbage backup",
         good,
         garbage,
         StartFiles::Ready,
         {"system.bak.damaged-20261213-034005"},
         {"备份文件 system.bak 已损坏或为空，已改名保存为 system.bak.damaged-20261213-034005。",
          "备份将由 system.lib 重新建立。"}},
        {"both damaged",
         garbage,
         empty,
         StartFiles::NoDatabase,
         {"system.bak.damaged-20261213-034005", "system.lib.damaged-20261213-034005"},
         {"system.lib 已损坏", "system.bak 已损坏", "现在没有可用的任务数据库。"}},
        {"neither file",
         std::nullopt,
         std::nullopt,
         StartFiles::NoDatabase,
         {},
         {"既没有任务数据库 system.lib，也没有备份 system.bak。"}},
        {"library missing, good backup", std::nullopt, good, StartFiles::Ready, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::ProgramFolder folder;
        const ProgramPaths& paths = folder.paths();
        // The delivered database is written once per case to a scratch file, read, then removed,
        // so the folder listings hold only the case's own files.
        ASSERT_TRUE(WriteDeliveredTaskDb(folder.path() + "/delivered"));
        const QByteArray delivered = Bytes(folder.path() + "/delivered");
        ASSERT_TRUE(RemoveFile(folder.path() + "/delivered"));
        const auto write = [&](const std::optional<QByteArray>& bytes, const QString& path) {
            if (bytes) {
                // The marker "good" stands for the delivered bytes; any other bytes, empty ones
                // included, are written as they are.
                ASSERT_TRUE(WriteBytes(path, *bytes == good ? delivered : *bytes));
            }
        };
        write(c.lib, paths.LibPath);
        write(c.bak, paths.BakPath);
        const std::map<QString, QByteArray> before = Files(folder.path());

        StartFindings found;
        EXPECT_EQ(PrepareStartFiles(paths, &found, now), c.outcome);
        const QString notice = StartNotice(found, paths, c.outcome == StartFiles::Ready);
        for (const QString& line : c.noticeHas) {
            EXPECT_TRUE(notice.contains(line)) << notice.toStdString();
        }
        // A notice appears exactly when lines are expected, so restoring a missing library from a
        // good backup produces no notice.
        EXPECT_EQ(notice.isEmpty(), c.noticeHas.isEmpty()) << notice.toStdString();

        const std::map<QString, QByteArray> after = Files(folder.path());
        QStringList kept;
        for (const auto& [name, bytes] : after) {
            if (name.contains(".damaged-")) kept << name;
        }
        EXPECT_EQ(kept, c.kept);
        // Every file that was there is still there, under its name or the name it was kept as.
        for (const auto& [name, bytes] : before) {
            const bool present = std::any_of(
                after.begin(), after.end(), [&](const auto& file) { return file.second == bytes; });
            EXPECT_TRUE(present) << name.toStdString();
        }
        // After a ready start the library is a task database, the backup is a byte copy of it, and
        // a working copy exists, whichever file the library came from.
        if (c.outcome == StartFiles::Ready) {
            EXPECT_TRUE(IsTaskDatabase(paths.LibPath));
            EXPECT_EQ(Bytes(paths.BakPath), Bytes(paths.LibPath));
            EXPECT_TRUE(FileExists(paths.WorkPath));
        }
    }
}

TEST(StartChecks, AKeptNameIsNeverTaken) {
    testing::ProgramFolder folder;
    const QString lib = folder.paths().LibPath;
    const QDateTime now(QDate(2026, 12, 13), QTime(3, 40, 5));
    // With the plain set-aside name taken, the next call appends -2 instead of reusing that name.
    ASSERT_TRUE(WriteBytes(DamagedName(lib, now), "first"));
    EXPECT_EQ(DamagedName(lib, now), lib + ".damaged-20261213-034005-2");
}

TEST(StartChecks, MissingHelpPagesAreRestoredAndPresentOnesKept) {
    testing::ProgramFolder folder;
    const ProgramPaths& paths = folder.paths();
    ASSERT_TRUE(folder.MakeLibrary());
    StartFindings found;
    // The folder starts without HelpEdit.htm, so the first start writes the delivered page.
    ASSERT_EQ(PrepareStartFiles(paths, &found), StartFiles::Ready);
    EXPECT_TRUE(found.helpPagesRestored.contains("HelpEdit.htm"));
    EXPECT_TRUE(Bytes(paths.helpEditPath).contains("<html"));

    ASSERT_TRUE(WriteBytes(paths.helpEditPath, "edited by hand"));
    // found is reused, so the second start must clear the list rather than add to it, and it must
    // leave the hand-edited page in place.
    ASSERT_EQ(PrepareStartFiles(paths, &found), StartFiles::Ready);
    EXPECT_TRUE(found.helpPagesRestored.isEmpty());
    EXPECT_EQ(Bytes(paths.helpEditPath), "edited by hand");
}

TEST(StartChecks, TheDeliveredDatabaseIsWrittenWholeAndNeverOverAFile) {
    testing::ProgramFolder folder;
    const QString path = folder.paths().LibPath;
    ASSERT_TRUE(WriteDeliveredTaskDb(path).ok());
    EXPECT_TRUE(IsTaskDatabase(path));
    // Only system.lib is in the folder, so the write leaves no scratch file behind.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"system.lib"});
    const QByteArray first = Bytes(path);
    EXPECT_FALSE(WriteDeliveredTaskDb(path).ok());
    EXPECT_EQ(Bytes(path), first);
}

TEST(StartChecks, SqlTextSplitsAtSemicolonsOutsideQuotesAndComments) {
    // Semicolons inside the -- comment, the double-quoted name and the single-quoted string with
    // its doubled quote do not split. The comment and the blank tail yield no statement, and each
    // statement loses its closing semicolon.
    const QStringList statements = SplitSqlStatements(
        "-- a comment; with a semicolon\nCREATE TABLE \"a;b\" (x TEXT);\n"
        "INSERT INTO \"a;b\" VALUES ('it''s; fine');\n  \n");
    EXPECT_EQ(statements, (QStringList{"CREATE TABLE \"a;b\" (x TEXT)",
                                       "INSERT INTO \"a;b\" VALUES ('it''s; fine')"}));
}

}  // namespace
}  // namespace mako68
