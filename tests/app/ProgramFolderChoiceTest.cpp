/*
 * Tests ChooseProgramFolder and SeedProgramFolder on an installed layout built in a temporary
 * directory. The choice keeps the executable's folder when that folder has its own system.lib or
 * system.bak, or when the share folder has no system.lib. For a read-only bin folder it picks the
 * data folder and names the share folder as the source of delivered files. Seeding copies the
 * delivered files into the data folder. On a later start it keeps the user's files, does not
 * restore delivered files the user removed, and adds help pages that are missing.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ProgramFolder.h"
#include "app/storage/ProgramFolder.h"
#include "platform/FileOps.h"

namespace mako68 {
namespace {

using testing::Bytes;
using testing::WriteBytes;

// An installed layout: <root>/bin holds the executable, <root>/share/mako68 the delivered files;
// the user's data folder is <root>/home/mako68.
class ProgramFolderChoiceTest : public ::testing::Test {
protected:
    // The share folder is given three delivered files: the task library, the bar database and a
    // help page.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(Bin()));
        ASSERT_TRUE(QDir().mkpath(Share() + "/help"));
        ASSERT_TRUE(WriteBytes(Share() + "/system.lib", "delivered tasks"));
        ASSERT_TRUE(WriteBytes(Share() + "/verosjk.mdb", "delivered bars"));
        ASSERT_TRUE(WriteBytes(Share() + "/help/HelpEdit.htm", "delivered help"));
    }
    QString Bin() const { return root_.path() + "/bin"; }
    // The share folder is derived from the bin folder, as the installed program derives it.
    QString Share() const { return InstalledShareFolder(Bin()); }
    QString Data() const { return root_.path() + "/home/mako68"; }
    ProgramFolderChoice Choose() const { return ChooseProgramFolder(Bin(), Share(), Data()); }

    QTemporaryDir root_;
};

TEST_F(ProgramFolderChoiceTest, TheShareFolderLiesBesideTheBinFolder) {
    EXPECT_EQ(Share(), root_.path() + "/share/mako68");
}

TEST_F(ProgramFolderChoiceTest, AFolderWithItsOwnDatabaseStaysTheProgramFolder) {
    // Either database file on its own keeps the bin folder, with no delivered files named. The
    // file is removed after each case so that the next case starts without it.
    for (const char* file : {"/system.lib", "/system.bak"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(WriteBytes(Bin() + file, "own"));
        const ProgramFolderChoice choice = Choose();
        EXPECT_EQ(choice.folder, QDir::cleanPath(Bin()));
        EXPECT_TRUE(choice.deliveredFiles.isEmpty());
        ASSERT_TRUE(QFile::remove(Bin() + file));
    }
}

TEST_F(ProgramFolderChoiceTest, APortableFolderWithoutInstalledFilesStaysTheProgramFolder) {
    ASSERT_TRUE(QFile::remove(Share() + "/system.lib"));
    EXPECT_EQ(Choose().folder, QDir::cleanPath(Bin()));
}

TEST_F(ProgramFolderChoiceTest, AnInstalledCopyUsesTheSeededDataFolder) {
    // The installed bin/ folder is read-only for the user.
    ASSERT_TRUE(QFile::setPermissions(Bin(), QFile::ReadOwner | QFile::ExeOwner));
    const ProgramFolderChoice choice = Choose();
    // Write permission is given back right after the choice, before any assertion can return
    // early.
    ASSERT_TRUE(QFile::setPermissions(Bin(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    EXPECT_EQ(choice.folder, Data());
    EXPECT_EQ(choice.deliveredFiles, Share());

    ASSERT_TRUE(SeedProgramFolder(choice.deliveredFiles, choice.folder).ok());
    EXPECT_EQ(Bytes(Data() + "/system.lib"), "delivered tasks");
    EXPECT_EQ(Bytes(Data() + "/verosjk.mdb"), "delivered bars");
    EXPECT_EQ(Bytes(Data() + "/help/HelpEdit.htm"), "delivered help");
    // The seeded copy has to be writable, unlike the installed one.
    EXPECT_TRUE(QFileInfo(Data() + "/system.lib").isWritable());
}

TEST_F(ProgramFolderChoiceTest, ALaterStartKeepsTheUsersFilesAndAddsOnlyMissingHelpPages) {
    ASSERT_TRUE(SeedProgramFolder(Share(), Data()).ok());
    ASSERT_TRUE(WriteBytes(Data() + "/system.lib", "the user's tasks"));
    ASSERT_TRUE(QFile::remove(Data() + "/verosjk.mdb"));       // removed on purpose
    ASSERT_TRUE(QFile::remove(Data() + "/help/HelpEdit.htm"));  // lost
    ASSERT_TRUE(WriteBytes(Share() + "/help/HelpNew.htm", "help of a newer version"));

    ASSERT_TRUE(SeedProgramFolder(Share(), Data()).ok());

    EXPECT_EQ(Bytes(Data() + "/system.lib"), "the user's tasks");
    EXPECT_FALSE(FileExists(Data() + "/verosjk.mdb"));
    EXPECT_EQ(Bytes(Data() + "/help/HelpEdit.htm"), "delivered help");
    EXPECT_EQ(Bytes(Data() + "/help/HelpNew.htm"), "help of a newer version");
}

TEST_F(ProgramFolderChoiceTest, ADataFolderThatCannotBeMadeIsReported) {
    // A file at the home path makes the data folder impossible to create, so seeding fails and
    // reports a message.
    ASSERT_TRUE(WriteBytes(root_.path() + "/home", "a file where the folder should be"));
    const Status seeded = SeedProgramFolder(Share(), Data());
    EXPECT_FALSE(seeded.ok());
    EXPECT_FALSE(seeded.message().isEmpty());
}

}  // namespace
}  // namespace mako68
