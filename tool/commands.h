#pragma once

#include <QTextStream>

#include "tool/cli.h"

namespace falblok::tool {

// Each command reads its arguments, prints to `out` and returns the exit status; it
// throws UsageError or DataError for the problems those describe.
int PlayCommand(ArgumentList& arguments, QTextStream& out);
int ReplayCommand(ArgumentList& arguments, QTextStream& out);
int InfoCommand(ArgumentList& arguments, QTextStream& out);
int CodesCommand(ArgumentList& arguments, QTextStream& out);
int TopListCommand(ArgumentList& arguments, QTextStream& out);
int TopRecordCommand(ArgumentList& arguments, QTextStream& out);
int HistoryCommand(ArgumentList& arguments, QTextStream& out);
int VerifyCommand(ArgumentList& arguments, QTextStream& out);

}  // namespace falblok::tool
