// Writes the seed inputs of fuzz_container and fuzz_top_list from archive files made by
// falblok-tool play (fuzz/make_corpus.sh runs it): the records become the entries of a
// top-100 table that TopList saves, and each record and the table's body are packed
// into the container. Usage: fuzz_make_seeds CORPUS_FOLDER RECORD.zrs...
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include "headless/memory_form.h"
#include "records/container.h"
#include "records/top_list.h"

namespace {

using namespace falblok;

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// An entry as the admission lays it out: every cell exactly its column's width.
void AddEntry(TopList& list, int entry, const QByteArray& record)
{
    const QString texts[TopColumnCount] = {
        QString::number(entry), QStringLiteral("игрок %1").arg(entry), "03:2" + QString::number(entry % 10),
        "101.5", QString::number(30 - entry) + ".0", "12", "40", "75.0", "60", "120.0", "25.0", "10", "01:10",
        "02:05", "24/05/14 13:07", QStringLiteral("примечание")};
    QStringList cells;
    for (int column = 0; column < TopColumnCount; ++column)
        cells.append(TopCellText(column, texts[column]));
    list.Insert(entry - 1, {cells, record});
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_make_seeds CORPUS_FOLDER RECORD.zrs...\n");
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    TopList list;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QByteArray record = ReadFile(path);
        AddEntry(list, list.EntryCount() + 1, record);
        if (!CompressStream(record)) {
            std::fprintf(stderr, "%s: cannot be compressed\n", qPrintable(path));
            return 1;
        }
        WriteFile(corpus.filePath("fuzz_container/" + QFileInfo(path).completeBaseName()), record);
    }

    QTemporaryDir folder;
    const QString tablePath = folder.filePath(QStringLiteral("zrsim.dat"));
    MemoryForm messages;
    if (list.SaveTopList(tablePath, messages) != TopSaveOutcome::Saved) {
        std::fprintf(stderr, "the table could not be saved\n");
        return 1;
    }
    // The first byte of a top-list input says what follows (see fuzz_top_list.cpp).
    const QByteArray file = ReadFile(tablePath);
    const QByteArray container = file.sliced(TopFileHeader.size());
    QByteArray body = container;
    if (DecompressStream(body) != ContainerStatus::Ok) {
        std::fprintf(stderr, "the saved table does not inflate\n");
        return 1;
    }
    WriteFile(corpus.filePath("fuzz_container/table-body"), container);
    WriteFile(corpus.filePath("fuzz_top_list/table-body"), '\0' + body);
    WriteFile(corpus.filePath("fuzz_top_list/table-container"), '\1' + container);
    WriteFile(corpus.filePath("fuzz_top_list/table-file"), '\2' + file);
    return 0;
}
