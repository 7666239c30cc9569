#pragma once

#include <QString>

namespace falblok {

// The program's data files live in the folder `Data` under the working folder. On a
// case-sensitive file system that folder, and every file in it, may have been made
// in another case ("data", "DATA"): they are the same folder and files.
//
// Resolves `relativePath` (components separated by "/" or "\") against `baseFolder`
// one component at a time, ignoring case: an existing entry whose name matches the
// component in any case is taken (its exact spelling first, else the first match in
// name order). From the first component that does not exist on, the path keeps the
// caller's spelling; callers spell the data folder `Data`, so that is how a new one
// is named. Nothing is created.
[[nodiscard]] QString ResolveDataPath(const QString& baseFolder, const QString& relativePath);

}  // namespace falblok
