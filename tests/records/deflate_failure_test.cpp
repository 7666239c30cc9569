// zlib's deflate failing (as it does without memory): the records test executable links
// with --wrap=deflate, so every call of the product goes through the wrapper below.
#include <gtest/gtest.h>
#include <zlib.h>

#include <QTemporaryDir>

#include "headless/memory_form.h"
#include "records/container.h"
#include "records/top_list.h"
#include "tests/records/top_file_fixture.h"

namespace {
// The wrapper reads this on every deflate call. It is a plain global, so FailingDeflate must clear
// it before other tests run.
bool deflateFails = false;
}  // namespace

// Under --wrap the linker binds this name to zlib's own deflate, which the wrapper calls when no
// failure is wanted.
extern "C" int __real_deflate(z_streamp stream, int flush);  // NOLINT(bugprone-reserved-identifier)

extern "C" int __wrap_deflate(z_streamp stream, int flush)  // NOLINT(bugprone-reserved-identifier)
{
    return deflateFails ? Z_MEM_ERROR : __real_deflate(stream, flush);
}

namespace falblok {
namespace {

using namespace topfile;

// Sets the flag for its scope and clears it in the destructor, so the flag is reset even if the
// scope is left early. Copying is deleted so that no second instance clears it too soon.
struct FailingDeflate {
    FailingDeflate() { deflateFails = true; }
    ~FailingDeflate() { deflateFails = false; }
    FailingDeflate(const FailingDeflate&) = delete;
    FailingDeflate& operator=(const FailingDeflate&) = delete;
};

TEST(DeflateFailure, leavesTheStreamAsItWas)
{
    QByteArray stream("a record that will not be compressed");
    const QByteArray before = stream;
    {
        FailingDeflate failing;
        EXPECT_FALSE(CompressStream(stream));
    }
    // A failed compression leaves the input byte for byte. The next call, with deflate working,
    // compresses that same stream.
    EXPECT_EQ(stream, before);
    EXPECT_TRUE(CompressStream(stream));
    EXPECT_NE(stream, before);
}

TEST(DeflateFailure, failsTheTopListSaveWhichLeavesTheFileAndWritesTheTableNextTime)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("zrsim.dat");
    // An existing two-row file whose exact bytes must survive the failed save.
    const QByteArray oldFile = FileOfBody(Body(NumberedRows(2)));
    WriteBytes(path, oldFile);
    TopList list;
    ASSERT_EQ(list.LoadTopList(path).status, TopLoadStatus::Loaded);
    QStringList cells = list.Entries()[0].cells;
    cells[1] = TopCellText(1, QStringLiteral("new"));
    // The table in memory now differs from the file, so the second save has a changed table to
    // write.
    list.Insert(0, {cells, QByteArray("record")});
    MemoryForm form;

    {
        FailingDeflate failing;
        EXPECT_EQ(list.SaveTopList(path, form), TopSaveOutcome::Failed);
    }

    EXPECT_EQ(ReadBytes(path), oldFile);
    EXPECT_EQ(form.errors, QStringList{"Ошибка!|Ошибка записи в файл...\n(проверьте атрибуты файла \"zrsim.dat\")"});
    EXPECT_TRUE(form.messages.isEmpty());
    // The list kept in memory, untouched by the failure, saves once deflate works and reloads to
    // equal entries.
    ASSERT_EQ(list.SaveTopList(path, form), TopSaveOutcome::Saved);
    TopList saved;
    ASSERT_EQ(saved.LoadTopList(path).status, TopLoadStatus::Loaded);
    EXPECT_EQ(saved.Entries(), list.Entries());
}

}  // namespace
}  // namespace falblok
