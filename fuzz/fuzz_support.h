#pragma once

// What every fuzz target shares: the input as bytes, a check that stops the run with
// a message (libFuzzer keeps the input that triggered it), and a scratch folder for
// the targets that read files.

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace falblok::fuzz {

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A property of the code under test that must hold for every input.
inline void Require(bool holds, const char* property)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz check failed: %s\n", property);
        std::abort();
    }
}

// A folder for the files a target writes, removed at exit. It lies in memory where the
// system offers a memory file system, since every atomic save syncs its file and folder.
inline const QTemporaryDir& ScratchFolder()
{
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QDir memory(QStringLiteral("/dev/shm"));
        const QString pattern = QStringLiteral("falblok-fuzz-XXXXXX");
        auto made = memory.exists() ? std::make_unique<QTemporaryDir>(memory.filePath(pattern))
                                    : std::make_unique<QTemporaryDir>();
        Require(made->isValid(), "a scratch folder can be made");
        return made;
    }();
    return *folder;
}

}  // namespace falblok::fuzz
