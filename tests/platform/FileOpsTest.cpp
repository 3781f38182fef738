/*
 * Tests for the file helpers that return a Status instead of throwing. These are plain copy,
 * removal, clearing of read-only, and the copy-over save. Read and Write handle test data, and
 * each test works in its own temporary folder. SaveCopyOver must replace even a read-only target,
 * leave the source in place, and leave no extra files, whether it succeeds or fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/FileOps.h"

namespace mako68 {
namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    // A missing file reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& data) {
    QFile f(path);
    // A failed fatal assertion here returns only from this helper; the calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(FileOps, CopyRefusesToOverwriteAndRemoveToleratesAbsence) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a");
    const QString b = dir.filePath("b");
    Write(a, "one");
    EXPECT_TRUE(CopyFile(a, b).ok());
    EXPECT_EQ(Read(b), "one");
    // A second copy onto the existing b must fail rather than overwrite it.
    EXPECT_FALSE(CopyFile(a, b).ok());
    EXPECT_FALSE(CopyFile(dir.filePath("none"), dir.filePath("c")).ok());
    EXPECT_TRUE(RemoveFile(b).ok());
    EXPECT_FALSE(FileExists(b));
    // Removing a file that no longer exists still reports success.
    EXPECT_TRUE(RemoveFile(b).ok());
}

TEST(FileOps, SetArchiveOnlyMakesAReadOnlyFileWritable) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a");
    Write(a, "x");
    ASSERT_TRUE(QFile::setPermissions(a, QFileDevice::ReadOwner));
    EXPECT_TRUE(SetArchiveOnly(a).ok());
    EXPECT_TRUE(QFile::permissions(a).testFlag(QFileDevice::WriteOwner));
    EXPECT_TRUE(RemoveFile(a).ok());
}

TEST(FileOps, SaveCopyOverReplacesTheTargetAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString work = dir.filePath("work.tmp");
    const QString lib = dir.filePath("system.lib");
    const QByteArray content(3 * 1024 * 1024 + 17, 'w');  // more than one chunk
    Write(work, content);
    Write(lib, "old");
    ASSERT_TRUE(QFile::setPermissions(lib, QFileDevice::ReadOwner));  // read-only target
    ASSERT_TRUE(SaveCopyOver(work, lib).ok());
    EXPECT_EQ(Read(lib), content);
    EXPECT_EQ(Read(work), content);
    // Exactly the source and the target remain, with no temporary file next to them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

TEST(FileOps, SaveCopyOverWithoutSourceKeepsTheTarget) {
    QTemporaryDir dir;
    const QString lib = dir.filePath("system.lib");
    Write(lib, "old");
    EXPECT_FALSE(SaveCopyOver(dir.filePath("gone.tmp"), lib).ok());
    EXPECT_EQ(Read(lib), "old");
    // A failed save leaves the old target content and adds no file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace mako68
