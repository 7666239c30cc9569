/*
 * Loads an archive file into a RecordingToWatch, or reports a failed read and returns none.
 */
#include "control/recording_to_watch.h"

#include <QDir>
#include <QFileInfo>

#include "ports/form_port.h"

namespace falblok {

std::optional<RecordingToWatch> RecordingFileToWatch(const QString& path, MessagePort& messages)
{
    RecordingToWatch watched;
    if (!watched.recording.LoadFromFile(path)) {
        messages.ShowMessage(QStringLiteral("Не удалось прочитать запись \"%1\".").arg(QDir::toNativeSeparators(path)));
        return std::nullopt;
    }
    // Only the file name, without its folders, becomes the viewer's source text.
    watched.source = QFileInfo(path).fileName();
    return watched;
}

}  // namespace falblok
