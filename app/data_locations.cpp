/*
 * Builds the program's DataFolders from the working folder, the data folder reached from the
 * executable's own folder by FALBLOK_DATA_FROM_BIN, and Qt's per-user writable data location.
 */
#include "app/data_locations.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace falblok {

DataFolders LocateDataFolders()
{
    const QString installed = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(
        QStringLiteral(FALBLOK_DATA_FROM_BIN)));
    return DataFolders(QDir::currentPath(), installed,
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace falblok
