// An archive file asked for in the viewer: read whole, or refused with a message.
#include "control/recording_to_watch.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "headless/memory_form.h"
#include "tests/support/record_codes.h"

namespace falblok {
namespace {

// Covers both outcomes of RecordingFileToWatch. A saved record comes back with its codes, seed and
// bare file name, while a file that is empty or absent yields no value and exactly one message.
TEST(RecordingFileToWatch, aRecordingIsReadAndNamedByItsFileAndAnUnreadableFileIsRefused)
{
    QTemporaryDir folder;
    MemoryForm form;
    const QString race = folder.filePath(QStringLiteral("race.zrs"));
    // Seed 5 and codes 7, 6, 0 are what the read-back checks below expect.
    ASSERT_TRUE(test::RecordOf({7, 6, 0}, 5).SaveToFile(race, form));
    const auto watched = RecordingFileToWatch(race, form);
    ASSERT_TRUE(watched.has_value());
    EXPECT_EQ(test::CodesOf(watched->recording), (std::vector<uint8_t>{7, 6, 0}));
    EXPECT_EQ(watched->recording.Seed(), 5);
    EXPECT_EQ(watched->source, "race.zrs");
    EXPECT_FALSE(watched->width.has_value() || watched->height.has_value()) << "an archive keeps no geometry";
    EXPECT_TRUE(form.messages.isEmpty());

    QFile empty(folder.filePath(QStringLiteral("empty.zrs")));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    // An empty file and a path never created both fail. Messages are cleared first, so each path
    // must add exactly one message of its own.
    for (const QString& path : {empty.fileName(), folder.filePath(QStringLiteral("missing.zrs"))}) {
        form.messages.clear();
        EXPECT_FALSE(RecordingFileToWatch(path, form).has_value());
        ASSERT_EQ(form.messages.size(), 1);
        EXPECT_TRUE(form.messages[0].startsWith("Не удалось прочитать запись \"")) << form.messages[0].toStdString();
    }
}

}  // namespace
}  // namespace falblok
