#include "records/file_replace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdio>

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

// Whether the files at `a` and `b` can both be read and hold the same bytes.
bool SameBytes(const QString& a, const QString& b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd()) {
        const QByteArray chunk = first.read(1 << 20);
        if (chunk.isEmpty() || chunk != second.read(chunk.size()))
            return false;
    }
    return first.error() == QFileDevice::NoError && second.atEnd();
}

bool CopyAtomically(const QString& path, const QString& backupPath)
{
    QFile original(path);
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

}  // namespace

bool ReplaceFileAtomically(const QString& path, QByteArrayView bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size())
        return false;
    return Commit(file, path);
}

QString FirstFreeName(const std::function<QString(int number)>& nameFor, const QString& sameBytesAs)
{
    QString candidate = nameFor(1);
    for (int number = 2; QFileInfo::exists(candidate) && (sameBytesAs.isEmpty() || !SameBytes(sameBytesAs, candidate));
         ++number)
        candidate = nameFor(number);
    return candidate;
}

QString BackupPathFor(const QString& path)
{
    return FirstFreeName(
        [&path](int number) {
            return number == 1 ? path + QStringLiteral(".bak") : path + QStringLiteral(".%1.bak").arg(number);
        },
        path);
}

bool KeepAside(const QString& path, const QString& backupPath)
{
    if (CopyAtomically(path, backupPath))
        return true;
    // The file cannot be read: it is kept by its name alone. rename(2) needs no reading,
    // and a backup it replaces holds the same bytes.
    if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(backupPath).constData()) != 0)
        return false;
    (void)SyncFolderOf(backupPath);  // the file is kept under one name or the other
    return true;
}

}  // namespace falblok
