/*
 * Tests the file cycle around a run. PrepareStartFiles keeps system.lib, copies it byte for byte
 * to system.bak and makes a working copy equal in content; at a normal end, SaveWorkCopy puts the
 * working copy in place of system.lib. Content compares databases by the rows of their tables,
 * because the working copy is compacted and its bytes differ. Further tests cover a missing
 * library, a stale read-only working copy, a library that is not a database, and a start cut short
 * at each file step through SetFileStepGate.
 */
#include <gtest/gtest.h>

#include "ProgramFolder.h"
#include "app/storage/WorkFiles.h"
#include "platform/Database.h"
#include "platform/FileOps.h"
#include "taskdata/TaskDatabase.h"

namespace mako68 {
namespace {

using testing::Bytes;
using testing::WriteBytes;

// The rows of every table of a database file, to compare content regardless of file layout.
std::map<QString, std::vector<QVariantList>> Content(const QString& path) {
    std::map<QString, std::vector<QVariantList>> content;
    Database db;
    // A file that will not open gives an empty map, which the first start test rules out with its
    // non-empty check.
    if (!db.Open(path)) return content;
    for (const QString& table : db.TableNames().value_or({})) {
        content[table] =
            db.Query("SELECT * FROM " + Database::QuoteIdentifier(table)).value_or({}).values;
    }
    return content;
}

class WorkFilesTest : public ::testing::Test {
protected:
    const ProgramPaths& paths() const { return folder_.paths(); }
    testing::ProgramFolder folder_;
};

TEST_F(WorkFilesTest, AStartMakesAByteCopyBackupAndACompactedWorkingCopy) {
    ASSERT_TRUE(folder_.MakeLibrary());
    // An old backup with other bytes must be replaced by the library's bytes.
    ASSERT_TRUE(WriteBytes(paths().BakPath, "an old backup"));
    const QByteArray lib = Bytes(paths().LibPath);

    EXPECT_EQ(PrepareStartFiles(paths()), StartFiles::Ready);

    EXPECT_EQ(Bytes(paths().LibPath), lib);
    EXPECT_EQ(Bytes(paths().BakPath), lib);
    ASSERT_TRUE(FileExists(paths().WorkPath));
    EXPECT_FALSE(Content(paths().WorkPath).empty());
    EXPECT_EQ(Content(paths().WorkPath), Content(paths().LibPath));
}

TEST_F(WorkFilesTest, AMissingLibraryIsRestoredFromTheBackupFirst) {
    ASSERT_TRUE(folder_.MakeLibrary());
    // Renaming leaves only a backup, so the library must be restored from it.
    ASSERT_TRUE(QFile::rename(paths().LibPath, paths().BakPath));
    const QByteArray bak = Bytes(paths().BakPath);

    EXPECT_EQ(PrepareStartFiles(paths()), StartFiles::Ready);

    EXPECT_EQ(Bytes(paths().LibPath), bak);
    EXPECT_EQ(Bytes(paths().BakPath), bak);
    EXPECT_EQ(Content(paths().WorkPath), Content(paths().LibPath));
}

TEST_F(WorkFilesTest, WithNeitherFileTheStartEndsAndCreatesNothing) {
    EXPECT_EQ(PrepareStartFiles(paths()), StartFiles::NoDatabase);
    EXPECT_FALSE(FileExists(paths().LibPath));
    EXPECT_FALSE(FileExists(paths().BakPath));
    EXPECT_FALSE(FileExists(paths().WorkPath));
}

TEST_F(WorkFilesTest, AStaleWorkingCopyIsReplacedByAFreshOne) {
    ASSERT_TRUE(folder_.MakeLibrary());
    ASSERT_TRUE(MakeFolder(folder_.path() + "/help").ok());
    // Left behind by a crashed run: it holds a task that system.lib never got.
    ASSERT_TRUE(QFile::copy(paths().LibPath, paths().WorkPath));
    {
        Database work;
        ASSERT_TRUE(work.Open(paths().WorkPath).ok());
        ASSERT_TRUE(CreateTaskTable(work, "T261211143507", TaskTemplate::Temp).ok());
    }
    // The stale copy is made read-only, so the start cannot pass by writing into it and must
    // replace the file instead.
    QFile::setPermissions(paths().WorkPath, QFileDevice::ReadOwner);

    EXPECT_EQ(PrepareStartFiles(paths()), StartFiles::Ready);

    EXPECT_EQ(Content(paths().WorkPath), Content(paths().LibPath));
    EXPECT_FALSE(Content(paths().WorkPath).contains("T261211143507"));
}

TEST_F(WorkFilesTest, ALibraryThatIsNoTaskDatabaseNeverReachesTheBackup) {
    // The good backup is the bytes of a made library, taken before the library is overwritten with
    // bytes that are not a database.
    const QByteArray goodBackup = [&] {
        EXPECT_TRUE(folder_.MakeLibrary());
        return Bytes(paths().LibPath);
    }();
    ASSERT_TRUE(WriteBytes(paths().BakPath, goodBackup));
    ASSERT_TRUE(WriteBytes(paths().LibPath, QByteArray(8192, '\x5a')));
    // PrepareWorkFiles must fail before copying anything, so the backup keeps its good bytes and
    // no working copy appears.
    EXPECT_FALSE(PrepareWorkFiles(paths()).ok());
    EXPECT_EQ(Bytes(paths().BakPath), goodBackup);
    EXPECT_FALSE(FileExists(paths().WorkPath));
}

TEST_F(WorkFilesTest, ANormalEndReplacesTheLibraryWithTheWorkingCopy) {
    ASSERT_TRUE(folder_.MakeLibrary());
    ASSERT_EQ(PrepareStartFiles(paths()), StartFiles::Ready);
    const QByteArray bak = Bytes(paths().BakPath);
    {
        Database work;
        ASSERT_TRUE(work.Open(paths().WorkPath).ok());
        ASSERT_TRUE(CreateTaskTable(work, "T261211143507", TaskTemplate::Temp).ok());
    }
    const QByteArray session = Bytes(paths().WorkPath);

    ASSERT_TRUE(SaveWorkCopy(paths()).ok());

    EXPECT_EQ(Bytes(paths().LibPath), session);
    EXPECT_FALSE(FileExists(paths().WorkPath));
    // The end leaves the backup alone, so it still holds what the start copied.
    EXPECT_EQ(Bytes(paths().BakPath), bak);
    // No temporary file is left next to system.lib.
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
              (QStringList{"system.bak", "system.lib"}));
}

TEST_F(WorkFilesTest, AnEndWithoutWorkingCopyKeepsTheLibraryAsItIs) {
    ASSERT_TRUE(folder_.MakeLibrary());
    // Both a valid library and one that is not a database stay byte for byte the same when there
    // is no working copy to save.
    for (const QByteArray& lib : {Bytes(paths().LibPath), QByteArray("not a database")}) {
        ASSERT_TRUE(WriteBytes(paths().LibPath, lib));
        EXPECT_FALSE(SaveWorkCopy(paths()).ok());
        EXPECT_EQ(Bytes(paths().LibPath), lib);
    }
}

TEST_F(WorkFilesTest, AStartKilledAtAnyFileStepLeavesTheLibraryAndABackup) {
    ASSERT_TRUE(folder_.MakeLibrary());
    const QByteArray lib = Bytes(paths().LibPath);
    ASSERT_TRUE(WriteBytes(paths().BakPath, lib));
    // Count the file steps of a start, then stop a start at each of them in turn: the process
    // dies there, so that step and every later one never happen.
    int steps = 0;
    // The counting gate lets every step pass, since ++steps > 0 holds from zero upward.
    SetFileStepGate([&](const QString&, const QString&) { return ++steps > 0; });
    ASSERT_EQ(PrepareStartFiles(paths()), StartFiles::Ready);
    ASSERT_GT(steps, 1);
    for (int kill = 0; kill < steps; ++kill) {
        int step = 0;
        // Kill 0 refuses the first step, and kill steps - 1 lets all but the last step through.
        // Each case runs over the files the previous case left.
        SetFileStepGate([&](const QString&, const QString&) { return step++ < kill; });
        (void)PrepareStartFiles(paths());
        SetFileStepGate(nullptr);
        EXPECT_EQ(Bytes(paths().LibPath), lib) << "killed at step " << kill;
        EXPECT_TRUE(IsTaskDatabase(paths().BakPath)) << "killed at step " << kill;
    }
}

}  // namespace
}  // namespace mako68
