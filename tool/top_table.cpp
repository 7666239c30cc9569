/*
 * Finds the top-100 file for the commands that read it and loads it. Each load status becomes
 * either a return or a DataError naming the file.
 */
#include "tool/top_table.h"

#include <QDir>

namespace falblok::tool {

QString ProgramTopFile()
{
    return TopFilePath(QDir::currentPath());
}

QString TakeTopFile(ArgumentList& arguments)
{
    // The default applies only when no argument is left. A given argument that starts with "--" is
    // an option where the file belongs.
    const QString path = arguments.Empty() ? ProgramTopFile() : arguments.Take();
    if (path.startsWith("--"))
        throw UsageError(QStringLiteral("unexpected argument %1").arg(path).toStdString());
    if (!arguments.Empty())
        throw UsageError("too many arguments");
    return path;
}

void LoadTable(TopList& list, const QString& path)
{
    const char* reason = nullptr;
    // Incomplete returns like Loaded, so the commands work on whatever rows the list holds.
    switch (list.LoadTopList(path).status) {
    case TopLoadStatus::Loaded:
    case TopLoadStatus::Incomplete:
        return;
    case TopLoadStatus::Missing: reason = "no such file"; break;
    case TopLoadStatus::Unreadable: reason = "cannot be read"; break;
    case TopLoadStatus::WrongHeader: reason = "not a top-100 file (its header differs)"; break;
    case TopLoadStatus::Damaged: reason = "the body is damaged (it does not inflate)"; break;
    }
    throw DataError(QStringLiteral("%1: %2").arg(path, QLatin1StringView(reason)).toStdString());
}

}  // namespace falblok::tool
