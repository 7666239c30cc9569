#pragma once

#include <QByteArrayView>
#include <QString>

namespace falblok {

// Replaces the file at `path` with `bytes` so that no reader and no power cut ever
// sees half of it: the bytes go to a new file beside it, which is synced and renamed
// over the old one (QSaveFile), and then the folder itself is synced so that the
// rename is on the disk too. Returns false on any failure; the old file is then as it
// was (a failed folder sync is a failure too: the new file may not survive a power
// cut).
[[nodiscard]] bool ReplaceFileAtomically(const QString& path, QByteArrayView bytes);

// Copies the file at `path` to `backupPath` in the same atomic way, replacing an older
// backup; `path` itself is not touched. When `path` does not exist there is nothing to
// keep, which counts as success.
[[nodiscard]] bool BackUpFile(const QString& path, const QString& backupPath);

}  // namespace falblok
