/*
 * Loads archive files for the commands and turns a failed load into a DataError naming the file.
 * The stricter loader also requires at least one page.
 */
#include "tool/record_file.h"

#include "tool/cli.h"

namespace falblok::tool {

GameRecord LoadRecordFile(const QString& path)
{
    GameRecord record;
    if (!record.LoadFromFile(path))
        throw DataError(QStringLiteral("%1: cannot be read or is empty").arg(path).toStdString());
    return record;
}

GameRecord LoadGameFile(const QString& path)
{
    GameRecord record = LoadRecordFile(path);
    if (record.PageCount() < 1)
        throw DataError(QStringLiteral("no game in %1").arg(path).toStdString());
    return record;
}

}  // namespace falblok::tool
