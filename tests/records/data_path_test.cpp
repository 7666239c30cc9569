/*
 * Tests two things. First, how ResolveDataPath matches a relative path on disk one component at a
 * time, without regard to case. Second, how DataFolders picks where skins are read and files
 * written among a working, an installed and a per-user folder. Every case builds its own
 * QTemporaryDir, creates the listed entries, and compares full paths.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "records/data_folders.h"
#include "records/data_path.h"

namespace falblok {
namespace {

TEST(DataPath, eachComponentIsFoundInAnyCaseAndAMissingOneKeepsTheCallersSpelling)
{
    // Each case lists what to create under a fresh base, the path asked for, and the path expected
    // back, relative to that base.
    struct Case {
        QStringList existing;  // a trailing "/" makes a folder
        QString asked;
        QString resolved;
    };
    // "dAtA" comes before "data" because uppercase letters sort before lowercase in code-point
    // order. Backslashes in the asked path act as separators. A component that is missing, such as
    // Save under DATA/, keeps the caller's spelling.
    const Case cases[] = {
        {{}, "Data/zrsim.dat", "Data/zrsim.dat"},
        {{"data/"}, "Data/zrsim.dat", "data/zrsim.dat"},
        {{"DATA/", "DATA/ZRSIM.DAT"}, "Data/zrsim.dat", "DATA/ZRSIM.DAT"},
        {{"data/", "Data/"}, "Data/zrsim.dat", "Data/zrsim.dat"},  // the exact spelling first
        {{"data/", "dAtA/"}, "Data/zrsim.dat", "dAtA/zrsim.dat"},  // else the first in name order
        {{"DATA/"}, "Data/Save/game.zrs", "DATA/Save/game.zrs"},
        {{"data/", "data/SAVE/"}, "Data\\Save\\game.zrs", "data/SAVE/game.zrs"},
        {{"data"}, "Data/zrsim.dat", "data/zrsim.dat"},  // a file where the folder should be
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.toStdString() + " with " + c.existing.join(", ").toStdString());
        // A new base for every case, so folders made for one case are never seen by the next.
        QTemporaryDir base;
        for (const QString& entry : c.existing) {
            if (entry.endsWith('/'))
                ASSERT_TRUE(QDir(base.path()).mkpath(entry));
            else
                ASSERT_TRUE(QFile(base.filePath(entry)).open(QIODevice::WriteOnly));
        }

        // base.filePath joins with "/", so the expected value also fixes the separator of the
        // result.
        EXPECT_EQ(ResolveDataPath(base.path(), c.asked), base.filePath(c.resolved));
    }
}

// Where the window reads its skins and writes its files, for each layout of the working
// folder: its Data/ wins only when it holds one of the trainer's own files. "installed"
// holds both skins; "user" is the per-user folder.
TEST(DataFolders, aDataFolderInTheWorkingFolderWinsElseTheInstalledAndUserFoldersServe)
{
    struct Case {
        const char* layout;
        QStringList existing;  // in the working folder; a trailing "/" makes a folder
        QString filesFolder;   // relative to the base; "user" is the per-user folder
        QString zrSkin;        // where ZR_skin.bmp is read from
    };
    // The working Data wins when it holds ZR_skin.bmp, zrsim.dat, History.sqlite or a Save folder,
    // in any case. An empty Data, a file named Data, or a Data holding other files falls back to
    // the per-user folder. A skin is read from the working Data only when it is present there.
    const Case cases[] = {
        {"no Data", {}, "user", "installed/ZR_skin.bmp"},
        {"a file named Data", {"Data"}, "user", "installed/ZR_skin.bmp"},
        {"Data with the skin", {"Data/", "Data/ZR_skin.bmp"}, "work/Data", "work/Data/ZR_skin.bmp"},
        {"data in another case", {"dATa/", "dATa/zr_SKIN.bmp"}, "work/dATa", "work/dATa/zr_SKIN.bmp"},
        {"Data with the top-100 table only", {"Data/", "Data/zrsim.dat"}, "work/Data", "installed/ZR_skin.bmp"},
        {"data with the history only", {"data/", "data/History.sqlite"}, "work/data", "installed/ZR_skin.bmp"},
        {"Data with Save/ only", {"Data/", "Data/Save/"}, "work/Data", "installed/ZR_skin.bmp"},
        {"an empty Data", {"Data/"}, "user", "installed/ZR_skin.bmp"},
        {"another program's data", {"data/", "data/notes.txt", "data/photos/"}, "user", "installed/ZR_skin.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        QTemporaryDir base;
        const QDir root(base.path());
        // installed holds both skins in every case, so a skin path under work/Data shows that the
        // working folder was preferred.
        ASSERT_TRUE(root.mkpath("work") && root.mkpath("installed"));
        for (const char* skin : {"installed/ZR_skin.bmp", "installed/TN_skin.bmp"})
            ASSERT_TRUE(QFile(root.filePath(skin)).open(QIODevice::WriteOnly));
        for (const QString& entry : c.existing) {
            if (entry.endsWith('/'))
                ASSERT_TRUE(root.mkpath("work/" + entry));
            else
                ASSERT_TRUE(QFile(root.filePath("work/" + entry)).open(QIODevice::WriteOnly));
        }

        // The per-user path does not exist beforehand. Neither the constructor nor the getters may
        // create it, as the last check of the loop shows.
        const DataFolders folders(root.filePath("work"), root.filePath("installed"), root.filePath("user"));

        EXPECT_EQ(folders.FilesFolder(), root.filePath(c.filesFolder));
        EXPECT_EQ(folders.SkinPath("ZR_skin.bmp"), root.filePath(c.zrSkin));
        // The save folder is the files folder plus Save, whichever folder won.
        EXPECT_EQ(folders.SaveFolder(), root.filePath(c.filesFolder + "/Save"));
        EXPECT_FALSE(QFileInfo::exists(root.filePath("user")));  // made only by a write
    }
}

TEST(DataFolders, aSkinFoundNowhereIsNamedWhereItWasLookedForFirst)
{
    QTemporaryDir base;
    const QDir root(base.path());
    // work/Data/Save marks the working Data as the trainer's. installed is never made, so
    // TN_skin.bmp exists nowhere.
    ASSERT_TRUE(root.mkpath("work/Data/Save"));
    // With a working Data in use, the missing skin is named inside it.
    EXPECT_EQ(DataFolders(root.filePath("work"), root.filePath("installed"), QString()).SkinPath("TN_skin.bmp"),
              root.filePath("work/Data/TN_skin.bmp"));
    // With no working folder on disk, the missing skin is named in the installed folder instead.
    EXPECT_EQ(DataFolders(root.filePath("nowhere"), root.filePath("installed"), QString()).SkinPath("TN_skin.bmp"),
              root.filePath("installed/TN_skin.bmp"));
}

TEST(DataFolders, theFilesFolderIsMadeOnTheFirstWriteOrReportedWhenItCannotBe)
{
    QTemporaryDir base;
    const QDir root(base.path());
    // The files folder is the per-user path, which does not exist yet. MakeFolder("Save") creates
    // the whole chain user/falblok/Save.
    const DataFolders folders(root.filePath("work"), QString(), root.filePath("user/falblok"));
    EXPECT_TRUE(folders.MakeFolder("Save"));
    EXPECT_TRUE(QFileInfo(root.filePath("user/falblok/Save")).isDir());

    // A regular file named blocked stands where a parent folder must go, so blocked/falblok cannot
    // be made and MakeFolder returns false.
    ASSERT_TRUE(QFile(root.filePath("blocked")).open(QIODevice::WriteOnly));
    EXPECT_FALSE(DataFolders(root.filePath("work"), QString(), root.filePath("blocked/falblok")).MakeFolder());
    // With no per-user folder, the files folder falls back to work/Data even though it does not
    // exist, and MakeFolder creates it.
    const DataFolders homeless(root.filePath("work"), QString(), QString());
    EXPECT_EQ(homeless.FilesFolder(), root.filePath("work/Data"));
    EXPECT_TRUE(homeless.MakeFolder());
}

}  // namespace
}  // namespace falblok
