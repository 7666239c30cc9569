/*
 * Chooses once, at construction, where skins are read and files are written: the working folder's
 * Data/ when it already holds a trainer file, else the user folder, else that Data/ path. SkinPath
 * falls back to the installed folder, and every name is resolved in any case through
 * ResolveDataPath.
 */
#include "records/data_folders.h"

#include <QDir>
#include <QFileInfo>

#include "records/data_path.h"
#include "records/top_list.h"

namespace falblok {
namespace {

// Whether `folder` holds a file or folder of the trainer's own (in any case).
bool HoldsTrainersFiles(const QString& folder)
{
    // The first of the five names found, in any case, settles it, so a Data/ that holds only Save/
    // still counts.
    for (const QStringView name : {ZrSkinFileName, TnSkinFileName, TopFileName, HistoryFileName, SaveFolderName})
        if (QFileInfo::exists(ResolveDataPath(folder, name.toString())))
            return true;
    return false;
}

}  // namespace

DataFolders::DataFolders(const QString& workingFolder, QString installedFolder, QString userFolder)
    : installed_(std::move(installedFolder))
{
    const QString data = ResolveDataPath(workingFolder, DataFolderName.toString());
    if (QFileInfo(data).isDir() && HoldsTrainersFiles(data))
        workingData_ = data;
    // Without a per-user folder (no home folder) the files go where they always did.
    files_ = !workingData_.isEmpty() ? workingData_ : !userFolder.isEmpty() ? std::move(userFolder) : data;
}

QString DataFolders::SkinPath(const QString& fileName) const
{
    const QString inData = workingData_.isEmpty() ? QString() : ResolveDataPath(workingData_, fileName);
    if (!inData.isEmpty() && QFileInfo::exists(inData))
        return inData;
    const QString installed = installed_.isEmpty() ? QString() : ResolveDataPath(installed_, fileName);
    if (!installed.isEmpty() && QFileInfo::exists(installed))
        return installed;
    // When neither file is there, the working Data/ path is returned if there is one; with no
    // working Data/ and no installed folder, the result is an empty string.
    return inData.isEmpty() ? installed : inData;
}

QString DataFolders::FilePath(const QString& relativePath) const
{
    return ResolveDataPath(files_, relativePath);
}

bool DataFolders::MakeFolder(const QString& relativeFolder) const
{
    return QDir().mkpath(relativeFolder.isEmpty() ? files_ : FilePath(relativeFolder));
}

}  // namespace falblok
