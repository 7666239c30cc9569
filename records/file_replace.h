#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace falblok {

// Replaces the file at `path` with `bytes` so that no reader and no power cut ever
// sees half of it: the bytes go to a new file beside it, which is synced and renamed
// over the old one (QSaveFile), and then the folder itself is synced so that the
// rename is on the disk too. Returns false on any failure; the old file is then as it
// was (a failed folder sync is a failure too: the new file may not survive a power
// cut).
[[nodiscard]] bool ReplaceFileAtomically(const QString& path, QByteArrayView bytes);

// The name a file is set aside under: `nameFor(1)`, or the first of `nameFor(2)`,
// `nameFor(3)` and so on that is free; with `sameBytesAs`, a name that already holds
// that file's bytes counts as free. The top-100 table and the history name their
// set-aside files with it, each in its own pattern.
[[nodiscard]] QString FirstFreeName(const std::function<QString(int number)>& nameFor,
                                    const QString& sameBytesAs = QString());

// The name the file at `path` is kept aside under: `path` + ".bak", or when that name
// holds another file, `path` + ".2.bak", ".3.bak" and so on, the first that is free or
// already holds the same bytes. So an earlier backup is only ever replaced by a copy of
// the same file.
[[nodiscard]] QString BackupPathFor(const QString& path);

// Keeps the existing file at `path` as `backupPath` (see BackupPathFor): a copy made in
// the same atomic way, `path` itself untouched; when the file cannot be copied (it
// cannot be read, say), the file itself is renamed to `backupPath`. False only when the
// file is still at `path` and no backup of it was made.
[[nodiscard]] bool KeepAside(const QString& path, const QString& backupPath);

}  // namespace falblok
