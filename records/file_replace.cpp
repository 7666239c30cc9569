#include "records/file_replace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace falblok {
namespace {

// The rename that QSaveFile::commit makes is an entry of the folder: only syncing the
// folder makes it durable.
bool SyncFolderOf(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int descriptor = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
#else
    Q_UNUSED(path);
    return true;
#endif
}

// Commits a QSaveFile whose content is written, then makes the rename durable.
bool Commit(QSaveFile& file, const QString& path)
{
    return file.commit() && SyncFolderOf(path);
}

}  // namespace

bool ReplaceFileAtomically(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        return false;
    return Commit(file, path);
}

bool BackUpFile(const QString& path, const QString& backupPath)
{
    QFile original(path);
    if (!original.exists())
        return true;
    if (!original.open(QIODevice::ReadOnly))
        return false;
    QSaveFile backup(backupPath);
    if (!backup.open(QIODevice::WriteOnly))
        return false;
    // In chunks: the file may be one the load refused for its size.
    QByteArray chunk;
    while (!(chunk = original.read(1 << 20)).isEmpty()) {
        if (backup.write(chunk) != chunk.size())
            return false;
    }
    if (original.error() != QFileDevice::NoError)
        return false;
    return Commit(backup, backupPath);
}

}  // namespace falblok
