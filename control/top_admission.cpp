/*
 * Turns a finished game into a top-100 row, ranks it, asks for the player's name and inserts the
 * row with the player's record; it then brings the grid up to date and saves the file. It also
 * turns grid selections into the GNum value and reads the entry GNum names, either as the opponent
 * record or as a recording to watch. GNum is the state that links selecting, loading and watching.
 */
#include "control/top_admission.h"

#include "control/top_list_grid.h"
#include "ports/form_port.h"
#include "records/day_time.h"
#include "records/game_record.h"
#include "records/top_list.h"
#include "stats/game_result.h"

namespace falblok {
namespace {

// The first character of a date or time format that is neither a letter of the
// pattern nor white space, outside quoted text.
QString SeparatorIn(const QString& format, QChar fallback)
{
    // An apostrophe toggles quoting, so literal text inside quotes is never taken as a separator;
    // for "dd.MM.yyyy" the result is ".".
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && !c.isLetter() && !c.isSpace())
            return QString(c);
    }
    return QString(fallback);
}

QString TwoDigits(int value)
{
    // Pads with zeros to at least two digits: 7 gives "07"; wider values are not cut.
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

}  // namespace

QString GameDateText(double days, const QLocale& locale)
{
    const auto [date, time] = DayAndTimeOfDays(days);
    const QString dateSeparator = SeparatorIn(locale.dateFormat(QLocale::ShortFormat), u'/');
    const QString timeSeparator = SeparatorIn(locale.timeFormat(QLocale::ShortFormat), u':');
    // year % 100 keeps the last two digits, so with the padding every field is two characters
    // wide.
    return TwoDigits(date.year() % 100) + dateSeparator + TwoDigits(date.month()) + dateSeparator
         + TwoDigits(date.day()) + u' ' + TwoDigits(time.hour()) + timeSeparator + TwoDigits(time.minute());
}

TopAdmission::TopAdmission(TopList& topList, TopListGrid& grid, const GameRecord& playerRecord,
                           GameRecord& opponentRecord, SettingsPort& settings, MessagePort& messages,
                           WindowPort& window, const DataFolders& folders, QLocale locale)
    : topList_(topList),
      grid_(grid),
      playerRecord_(playerRecord),
      opponentRecord_(opponentRecord),
      settings_(settings),
      messages_(messages),
      window_(window),
      folders_(folders),
      locale_(std::move(locale))
{
    grid_.FG().SetSelectionHandler([this](int column, int row) { EntrySelected(column, row); });
}

TopAdmission::~TopAdmission()
{
    // The handler captures this, so it is cleared here; otherwise the grid could call into a
    // destroyed object.
    grid_.FG().SetSelectionHandler(nullptr);
}

QStringList TopAdmission::CandidateRow(const GameResult& game) const
{
    const auto label = [&game](Label which) { return game.Text(which); };
    const QStringList values{
        QString(), QString(),         label(Label::L_Time),      label(Label::L_KeySpd),
        label(Label::L_SendSpd),      label(Label::L_Sended),    label(Label::L_Cleared),
        label(Label::L_PerCent),      game.opponentSpeed,        label(Label::L_MaxSpd),
        label(Label::L_MaxSend),      QString::number(game.gameWidth),
        label(Label::L_MaxTm),        label(Label::L_MaxSendTm), GameDateText(game.finishedAt, locale_),
        QString(),
    };
    QStringList row;
    // Each value goes through TopCellText, so the stored cells, which ranking compares, have their
    // column's form.
    for (int column = 0; column < TopColumnCount; ++column)
        row.append(TopCellText(column, values[column]));
    return row;
}

void TopAdmission::AddToTopList(const GameResult& game)
{
    QStringList candidate = CandidateRow(game);
    // The grid goes to entry order first, as the rows are ranked in it.
    if (topList_.EntryCount() > 1)
        grid_.PutInEntryOrder();
    // place is 0-based; a place at or past the capacity means the game ranks below a full table,
    // so the offer ends with no message.
    const int place = topList_.PlaceFor(candidate);
    if (place >= TopListCapacity)
        return;

    // This reads the box as it is now, before the name dialog; the seed check below covers how the
    // game started.
    if (settings_.Checked(CheckBox::CB_LastG)) {
        messages_.ShowMessage(QStringLiteral("  Неплохо! А без включенного \"Повтора игры\"\n"
                                         "сумеете показать такой же результат? ;-)"));
        return;
    }
    QString name;
    QString notes;
    // A cancelled name dialog refuses the game without a message.
    if (!window_.AskPlayerName(name, notes))
        return;
    // The box may have been unticked during the game: what counts is how it started.
    if (game.seedRepeated) {
        messages_.ShowMessage(QStringLiteral("   Ха! Да вы, батенька, авантюрист!\n"
                                         "Видно по всему - ZRщик: азартный и изворотливый! :-)\n"
                                         "Как-нибудь в другой раз, вы обязательно попадете в ТОП-100!"));
        return;
    }
    candidate[TopCell::Name] = TopCellText(TopCell::Name, name);
    candidate[TopCell::Notes] = TopCellText(TopCell::Notes, notes);

    // The player's record is serialized to bytes and kept inside the entry; EntryToWatch and
    // LoadEntryClicked read it back from there.
    QByteArray stream;
    playerRecord_.SaveToStream(stream);
    const bool droppedLast = topList_.Insert(place, {candidate, std::move(stream)});
    // ShowInserted relies on the rows still being in entry order, so the re-sort comes only after
    // it.
    grid_.ShowInserted(place, droppedLast);
    grid_.PutInEntryOrder();
    // Data rows start at 1, so in entry order the new entry sits at row place + 1.
    grid_.FG().SetCurrentRow(place + 1);
    // Saving shows the table in entry order again, which leaves row 1 current.
    grid_.PutInEntryOrder();
    (void)folders_.MakeFolder();  // a folder that cannot be made fails the save, which reports it
    topList_.SaveTopList(TopFilePath(folders_), messages_);
}

void TopAdmission::EntrySelected(int /*column*/, int row)
{
    // Row 0 is not a data row.
    if (row <= 0)
        return;
    const QString text = grid_.FG().CellText(0, row);
    // Column 0 holds the entry number after leading spaces: "  7" sets GNum to 7, while a
    // non-number such as the empty table's placeholder leaves GNum as it is.
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    bool isNumber = false;
    const int number = QStringView(text).sliced(start).toInt(&isNumber);
    if (isNumber)
        settings_.SetIntValue(NumEdit::GNum, number);
}

std::optional<RecordingToWatch> TopAdmission::EntryToWatch() const
{
    const int32_t number = settings_.IntValue(NumEdit::GNum);
    // GNum is 1-based, so entry k is Entries()[k - 1]; 0 or a value past the count yields none.
    if (number < 1 || number > topList_.EntryCount())
        return std::nullopt;
    const TopEntry& entry = topList_.Entries()[static_cast<size_t>(number - 1)];
    RecordingToWatch watched;
    watched.recording.LoadFromStream(entry.record);
    bool isNumber = false;
    // Only the width comes from the entry; a Width cell that does not parse leaves it empty, and
    // the height is never set.
    if (const int width = entry.cells.value(TopCell::Width).trimmed().toInt(&isNumber); isNumber)
        watched.width = width;
    watched.source = QStringLiteral("топ-100 № %1 (%2)").arg(number).arg(entry.cells.value(TopCell::Name).trimmed());
    return watched;
}

std::optional<OpponentIdentity> TopAdmission::LoadEntryClicked()
{
    const int32_t entry = settings_.IntValue(NumEdit::GNum);
    if (entry < 1 || entry > topList_.EntryCount())
        return std::nullopt;
    const TopEntry& loaded = topList_.Entries()[static_cast<size_t>(entry - 1)];
    settings_.SetText(TextEdit::E_ArcName, QStringLiteral("№ ") + QString::number(entry));
    opponentRecord_.LoadFromStream(loaded.record);
    return OpponentIdentity{OpponentKind::TopEntry, loaded.cells.value(TopCell::Name).trimmed(), entry};
}

}  // namespace falblok
