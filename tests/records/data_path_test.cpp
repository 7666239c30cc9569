#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "records/data_path.h"

namespace falblok {
namespace {

TEST(DataPath, eachComponentIsFoundInAnyCaseAndAMissingOneKeepsTheCallersSpelling)
{
    struct Case {
        QStringList existing;  // a trailing "/" makes a folder
        QString asked;
        QString resolved;
    };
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
        QTemporaryDir base;
        for (const QString& entry : c.existing) {
            if (entry.endsWith('/'))
                ASSERT_TRUE(QDir(base.path()).mkpath(entry));
            else
                ASSERT_TRUE(QFile(base.filePath(entry)).open(QIODevice::WriteOnly));
        }

        EXPECT_EQ(ResolveDataPath(base.path(), c.asked), base.filePath(c.resolved));
    }
}

}  // namespace
}  // namespace falblok
