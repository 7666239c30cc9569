#pragma once

#include <QString>

#include "records/top_list.h"
#include "tool/cli.h"

namespace falblok::tool {

// The top-100 file the window uses: Data/zrsim.dat under the working folder, in any case.
[[nodiscard]] QString ProgramTopFile();

// The only argument of a command that takes just [FILE]: the file given, or the
// program's own when none is; an option or a second argument is a UsageError.
[[nodiscard]] QString TakeTopFile(ArgumentList& arguments);

// Fills `list` from the file; the files for which the window starts with an empty
// table because it has none (missing, unreadable, wrong header, damaged body) are a
// DataError naming the file. A body that ends early gives the rows the window shows.
void LoadTable(TopList& list, const QString& path);

}  // namespace falblok::tool
