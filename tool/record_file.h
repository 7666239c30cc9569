#pragma once

#include <QString>

#include "records/game_record.h"

namespace falblok::tool {

// Loads an archive file; an unreadable or empty file is a DataError naming it.
GameRecord LoadRecordFile(const QString& path);
// As above, and a record without a single page is a DataError too.
GameRecord LoadGameFile(const QString& path);

}  // namespace falblok::tool
