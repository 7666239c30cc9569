#pragma once

#include <QString>

#include "records/history.h"

namespace falblok::tool {

// Loads an archive file; an unreadable or empty file is a DataError naming it.
THistory LoadRecordFile(const QString& path);
// As above, and a record without a single page is a DataError too.
THistory LoadGameFile(const QString& path);

}  // namespace falblok::tool
