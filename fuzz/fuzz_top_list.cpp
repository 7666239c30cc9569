// The top-100 file reader: any file loads into a table (or an empty one) without a
// read outside the file or its body. A table that loaded is put in entry order and
// saved; the saved file loads whole, with the same rows and records.
//
// The first input byte chooses what the rest is:
//   0: a body, compressed into the container behind the header, so that mutations
//      reach the row reader instead of breaking the zlib check value;
//   1: the bytes after the 42-byte header (the container as stored);
//   2: the whole file.
#include <QFile>
#include <QStringList>

#include <vector>

#include "control/top_list_grid.h"
#include "fuzz/fuzz_support.h"
#include "headless/memory_form.h"
#include "records/container.h"
#include "records/top_list.h"

namespace {

using namespace falblok;

QByteArray FileImage(const QByteArray& input)
{
    if (input.isEmpty())
        return {};
    QByteArray rest = input.sliced(1);
    switch (static_cast<uint8_t>(input[0]) % 3) {
    case 0:
        fuzz::Require(CompressStream(rest), "a stream compresses");
        return TopFileHeader.toByteArray() + rest;
    case 1:
        return TopFileHeader.toByteArray() + rest;
    default:
        return rest;
    }
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    fuzz::Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the input file is written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString loadedPath = fuzz::ScratchFolder().filePath(QStringLiteral("zrsim.dat"));
    const QString savedPath = fuzz::ScratchFolder().filePath(QStringLiteral("saved.dat"));
    QFile::remove(savedPath);
    WriteFile(loadedPath, FileImage(fuzz::Bytes(data, size)));

    TopList list;
    const TopLoadResult loaded = list.LoadTopList(loadedPath);
    TopListGrid grid(list);
    grid.ShowEntries();
    fuzz::Require(grid.FG().DataRowCount() == list.EntryCount(), "every entry has its grid row");
    fuzz::Require(list.EntryCount() <= MaxTopRows, "a load takes at most MaxTopRows rows");
    if (loaded.status != TopLoadStatus::Loaded && loaded.status != TopLoadStatus::Incomplete) {
        fuzz::Require(list.EntryCount() == 0, "a file not loaded gives an empty table");
        return 0;
    }
    MemoryForm form;
    const TopSaveOutcome saved = list.SaveTopList(savedPath, form);
    if (list.EntryCount() == 0) {
        fuzz::Require(saved == TopSaveOutcome::NothingToSave, "an empty table writes nothing");
        return 0;
    }
    fuzz::Require(saved == TopSaveOutcome::Saved, "a loaded table saves");

    TopList reloaded;
    fuzz::Require(reloaded.LoadTopList(savedPath).status == TopLoadStatus::Loaded, "a saved table loads whole");
    fuzz::Require(reloaded.Entries() == list.Entries(), "a saved table keeps its texts and records");
    return 0;
}
