#pragma once

#include <QLocale>
#include <QString>

#include "control/recording_to_watch.h"
#include "records/data_folders.h"
#include "records/opponent_identity.h"

namespace falblok {

class MessagePort;
class SettingsPort;
class WindowPort;
class GameRecord;
class TopList;
class TopListGrid;
struct GameResult;

// The ways into and out of the top-100 table: admission of a finished game, the
// selection of a grid row, which puts its entry number into GNum, and the button
// "Загрузить", which loads entry GNum as the opponent's game.
class TopAdmission final {
public:
    // Every reference must outlive this object. The top-100 file is written to the
    // folder of written files of `folders`, which is made when it is missing. `locale`
    // gives the date and time separators of the date column. Installs EntrySelected as the selection handler of the table's grid, and
    // removes it again on destruction.
    TopAdmission(TopList& topList, TopListGrid& grid, const GameRecord& playerRecord, GameRecord& opponentRecord,
                 SettingsPort& settings, MessagePort& messages, WindowPort& window, const DataFolders& folders,
                 QLocale locale = QLocale::system());
    ~TopAdmission();
    TopAdmission(const TopAdmission&) = delete;
    TopAdmission& operator=(const TopAdmission&) = delete;

    // Offers the game that just ended, as the indicators show it (the caller checks
    // that it sent at least 16 rows). The game ranks by the bytes of send speed, rows sent and drop speed, as
    // the cells show them; it goes below every entry that ranks as high. A game that
    // would be entry 101 is refused silently; one played with "Повтор игры" ticked now
    // is refused with a message before the name dialog, one that started with it ticked
    // after the dialog; a cancelled dialog refuses too. A refused game changes neither
    // the table nor the file. An admitted game takes its place with the player's name
    // and notes (18 characters each), the entries below it move down a number, a 101st
    // entry is dropped with its record, the player's record is stored with the entry,
    // and the table is saved (SaveTopList).
    void AddToTopList(const GameResult& game);

    // A cell of the grid became current: GNum takes the entry number of a data row;
    // the empty placeholder row of an empty table leaves it as it is.
    void EntrySelected(int column, int row);

    // "Загрузить": with k = GNum in 1..entries, the archive name box shows "№ k" and the
    // opponent record becomes entry k's record; who that is: entry k and its player.
    // Otherwise nothing happens.
    std::optional<OpponentIdentity> LoadEntryClicked();
    // "Смотреть": the entry GNum names, in its stored width, named "топ-100 № N (NAME)".
    [[nodiscard]] std::optional<RecordingToWatch> EntryToWatch() const;

private:
    // Columns 2..14 of the finished game, each made to its width; 0, 1 and 15 empty.
    [[nodiscard]] QStringList CandidateRow(const GameResult& game) const;

    TopList& topList_;
    TopListGrid& grid_;
    const GameRecord& playerRecord_;
    GameRecord& opponentRecord_;
    SettingsPort& settings_;
    MessagePort& messages_;
    WindowPort& window_;
    const DataFolders& folders_;
    QLocale locale_;
};

// The date column's text: two-digit year, month and day, hour 0..23 and minute, in the
// pattern "yy/mm/dd hh:nn" with the / and : replaced by `locale`'s date and time
// separators (the first character of its short format that is no letter and no space;
// "/" and ":" when there is none). `days` counts days since 1899-12-30 (local time),
// the fraction being the time of day.
[[nodiscard]] QString GameDateText(double days, const QLocale& locale);

}  // namespace falblok
