#pragma once

#include <QByteArray>
#include <QProcess>
#include <QStringList>

namespace falblok::tool {

// What a run of the falblok-tool program gave.
struct ToolRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the built falblok-tool in `workingFolder`; status -1 when it did not finish
// within 10 s.
inline ToolRun RunTool(const QStringList& arguments, const QString& workingFolder)
{
    QProcess tool;
    tool.setWorkingDirectory(workingFolder);
    tool.start(QStringLiteral(FALBLOK_TOOL_PATH), arguments);
    if (!tool.waitForFinished(10000))
        return {};
    return {tool.exitCode(), tool.readAllStandardOutput(), tool.readAllStandardError()};
}

}  // namespace falblok::tool
