#pragma once

#include <QString>
#include <QStringView>

namespace falblok {

// The name of the data folder in the working folder (found in any case).
inline constexpr QStringView DataFolderName{u"Data"};
// The folder of archived games inside the folder of written files.
inline constexpr QStringView SaveFolderName{u"Save"};
// The game history's file in the folder of written files.
inline constexpr QStringView HistoryFileName{u"history.sqlite"};
// The two skins that come with the program.
inline constexpr QStringView ZrSkinFileName{u"ZR_skin.bmp"};
inline constexpr QStringView TnSkinFileName{u"TN_skin.bmp"};

// Where the trainer reads its skins and writes its files, chosen once at start-up:
// - a `Data` folder (in any case) in the working folder that holds one of the
//   trainer's own files (a skin, the top-100 table, the history or Save/) wins, as in a
//   player's own folder or one started by tools/start.sh: the skins are read from it,
//   and the top-100 table, the history and Save/ are written to it. Another program's
//   data/ folder, in the home folder the menu starts the trainer in, is left alone;
// - otherwise the skins come from the installed data folder, and the written files go
//   to the per-user data folder, which is made on the first write.
// A skin missing from the working folder's Data/ is still taken from the installed
// folder. Every name inside a folder is found in any case (ResolveDataPath).
class DataFolders final {
public:
    // `installedFolder` holds the skins that came with the program; `userFolder` takes
    // the written files when the working folder has no Data/. Either may be empty; with
    // no user folder the files go to a Data/ made in the working folder.
    DataFolders(const QString& workingFolder, QString installedFolder, QString userFolder);

    // The skin file `fileName`: in the working folder's Data/ when it is there, else in
    // the installed folder; when neither has it, where it was looked for first.
    [[nodiscard]] QString SkinPath(const QString& fileName) const;

    // The folder the trainer writes its files to.
    [[nodiscard]] const QString& FilesFolder() const { return files_; }
    // `relativePath` inside the folder of written files.
    [[nodiscard]] QString FilePath(const QString& relativePath) const;
    [[nodiscard]] QString SaveFolder() const { return FilePath(SaveFolderName.toString()); }
    // Makes the folder of written files, and `relativeFolder` inside it, when they are
    // missing; false when they cannot be made.
    [[nodiscard]] bool MakeFolder(const QString& relativeFolder = QString()) const;

private:
    QString workingData_;  // the working folder's Data/, empty when it has none
    QString installed_;
    QString files_;
};

}  // namespace falblok
