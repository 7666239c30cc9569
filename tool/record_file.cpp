#include "tool/record_file.h"

#include "tool/cli.h"

namespace falblok::tool {

THistory LoadRecordFile(const QString& path)
{
    THistory record;
    if (!record.LoadFromFile(path))
        throw DataError(QStringLiteral("%1: cannot be read or is empty").arg(path).toStdString());
    return record;
}

THistory LoadGameFile(const QString& path)
{
    THistory record = LoadRecordFile(path);
    if (record.PageCount() < 1)
        throw DataError(QStringLiteral("no game in %1").arg(path).toStdString());
    return record;
}

}  // namespace falblok::tool
