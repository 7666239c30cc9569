#pragma once

#include "records/data_folders.h"

namespace falblok {

// The data folders of the running program: the working folder's Data/ if it has one;
// else the skins installed beside the program (found from the executable's own
// location) and the per-user data folder for the files it writes.
[[nodiscard]] DataFolders LocateDataFolders();

}  // namespace falblok
