#include "control/top_admission.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <cstring>

#include "engine/time_units.h"
#include "ports/form_port.h"
#include "records/cp1251_field.h"
#include "records/game_record.h"
#include "records/top_list.h"
#include "stats/game_result.h"

namespace falblok {
namespace {

constexpr int SendSpeedColumn = 4;
constexpr int RowsSentColumn = 5;
constexpr int DropSpeedColumn = 3;
constexpr int NameColumn = 1;
constexpr int NotesColumn = 15;
constexpr int RankKeyBytes = 18;


// The rank of a row: send speed, rows sent and drop speed, as the bytes of the cells
// (right-aligned, so spaces come before the decimal separator and the digits).
QByteArray RankKey(Cp1251Field& field, const QString& sendSpeed, const QString& rowsSent, const QString& dropSpeed)
{
    QByteArray key;
    field.Append(key, sendSpeed, TopColumns[SendSpeedColumn].width);
    field.Append(key, rowsSent, TopColumns[RowsSentColumn].width);
    field.Append(key, dropSpeed, TopColumns[DropSpeedColumn].width);
    return key;
}

// The first byte that differs decides, compared as an unsigned value.
bool RanksAbove(const QByteArray& key, const QByteArray& other)
{
    return std::memcmp(key.constData(), other.constData(), RankKeyBytes) > 0;
}

// The first character of a date or time format that is neither a letter of the
// pattern nor white space, outside quoted text.
QString SeparatorIn(const QString& format, QChar fallback)
{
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
    return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
}

}  // namespace

QString GameDateText(double days, const QLocale& locale)
{
    const auto milliseconds = std::llround(days * MillisecondsPerDay);
    const qint64 dayNumber = (milliseconds - (milliseconds < 0 ? MillisecondsPerDay - 1 : 0)) / MillisecondsPerDay;
    const QDate date = QDate(1899, 12, 30).addDays(dayNumber);
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(milliseconds - dayNumber * MillisecondsPerDay));
    const QString dateSeparator = SeparatorIn(locale.dateFormat(QLocale::ShortFormat), u'/');
    const QString timeSeparator = SeparatorIn(locale.timeFormat(QLocale::ShortFormat), u':');
    return TwoDigits(date.year() % 100) + dateSeparator + TwoDigits(date.month()) + dateSeparator
         + TwoDigits(date.day()) + u' ' + TwoDigits(time.hour()) + timeSeparator + TwoDigits(time.minute());
}

TopAdmission::TopAdmission(TopList& topList, const GameRecord& playerRecord, GameRecord& opponentRecord, FormPort& form,
                           DataFolders folders, QLocale locale)
    : topList_(topList),
      playerRecord_(playerRecord),
      opponentRecord_(opponentRecord),
      form_(form),
      folders_(std::move(folders)),
      locale_(std::move(locale))
{
    topList_.FG().SetSelectionHandler([this](int column, int row) { EntrySelected(column, row); });
}

TopAdmission::~TopAdmission()
{
    topList_.FG().SetSelectionHandler(nullptr);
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
    for (int column = 0; column < TopColumnCount; ++column)
        row.append(TopCellText(column, values[column]));
    return row;
}

void TopAdmission::AddToTopList(const GameResult& game)
{
    FindGridModel& grid = topList_.FG();
    QStringList candidate = CandidateRow(game);
    Cp1251Field field;
    const QByteArray key =
        RankKey(field, candidate[SendSpeedColumn], candidate[RowsSentColumn], candidate[DropSpeedColumn]);

    int entries = topList_.EntryCount();
    if (entries > 1)
        topList_.PutInEntryOrder();
    // From the bottom up, past every entry the game beats: ties stay above it.
    int place = entries;
    while (place > 0
           && RanksAbove(key, RankKey(field, grid.CellText(SendSpeedColumn, place), grid.CellText(RowsSentColumn, place),
                                      grid.CellText(DropSpeedColumn, place))))
        --place;
    if (place >= TopListCapacity)
        return;

    if (form_.Checked(CheckBox::CB_LastG)) {
        form_.ShowMessage(QStringLiteral("  Неплохо! А без включенного \"Повтора игры\"\n"
                                         "сумеете показать такой же результат? ;-)"));
        return;
    }
    QString name;
    QString notes;
    if (!form_.AskPlayerName(name, notes))
        return;
    // The box may have been unticked during the game: what counts is how it started.
    if (game.seedRepeated) {
        form_.ShowMessage(QStringLiteral("   Ха! Да вы, батенька, авантюрист!\n"
                                         "Видно по всему - ZRщик: азартный и изворотливый! :-)\n"
                                         "Как-нибудь в другой раз, вы обязательно попадете в ТОП-100!"));
        return;
    }
    candidate[NameColumn] = TopCellText(NameColumn, name);
    candidate[NotesColumn] = TopCellText(NotesColumn, notes);

    std::vector<QByteArray>& records = topList_.Records();
    if (entries >= TopListCapacity) {
        records.pop_back();
        grid.DeleteRow(entries);
        --entries;
    }
    for (int row = entries; row >= place + 1; --row) {
        grid.SetCellText(0, row, TopCellText(0, QString::number(row + 1)));
        grid.SetRowTag(row, row + 1);
    }
    const int number = place + 1;
    candidate[0] = TopCellText(0, QString::number(number));
    grid.AppendRow(number, candidate);
    QByteArray stream;
    playerRecord_.SaveToStream(stream);
    records.insert(records.begin() + place, std::move(stream));

    topList_.PutInEntryOrder();
    grid.SetCurrentRow(number);
    (void)folders_.MakeFolder();  // a folder that cannot be made fails the save, which reports it
    topList_.SaveTopList(folders_.FilePath(TopFileName.toString()), form_);
}

void TopAdmission::EntrySelected(int /*column*/, int row)
{
    if (row <= 0)
        return;
    const QString text = topList_.FG().CellText(0, row);
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    bool isNumber = false;
    const int number = QStringView(text).sliced(start).toInt(&isNumber);
    if (isNumber)
        form_.SetIntValue(NumEdit::GNum, number);
}

void TopAdmission::LoadEntryClicked()
{
    const int32_t entry = form_.IntValue(NumEdit::GNum);
    if (entry < 1 || entry > topList_.EntryCount())
        return;
    form_.SetText(TextEdit::E_ArcName, QStringLiteral("№ ") + QString::number(entry));
    opponentRecord_.LoadFromStream(topList_.Records()[static_cast<size_t>(entry - 1)]);
}

}  // namespace falblok
