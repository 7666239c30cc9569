#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "records/game_record.h"

namespace falblok {

// A recording the viewer is asked to show: the recording, the geometry its source
// keeps (a history game both sizes, a top-100 entry the width, an archive file none;
// the settings give the rest), and what it is, as the viewer's title and the history's
// note of a game played on from it.
struct RecordingToWatch {
    GameRecord recording;
    std::optional<int32_t> width;
    std::optional<int32_t> height;
    QString source;
};

class MessagePort;

// An archive file to watch, named by its file name; none, and the message "Не удалось
// прочитать запись …", when it cannot be read (unreadable, empty, oversized).
[[nodiscard]] std::optional<RecordingToWatch> RecordingFileToWatch(const QString& path, MessagePort& messages);

}  // namespace falblok
