/*
 * Describes each stored game column as a name, the schema version that added it and a
 * getter/setter pair, in the order HistoryStore binds values on insert and reads them back from
 * column 1 on. Enums are stored as names, 64-bit and unsigned values as qlonglong, and text never
 * as NULL.
 */
#include "history/game_fields.h"

#include <array>
#include <type_traits>
#include <utility>

namespace falblok {
namespace {

// A name's position is the enum's underlying value in both directions, so reordering these arrays
// changes what stored rows read back as.
constexpr std::array<const char*, 3> OpponentNames{"generator", "archive", "top"};
constexpr std::array<const char*, 3> ReasonNames{"esc", "top-out", "opponent-top-out"};

template <typename Enum, std::size_t N>
QVariant NameOf(Enum value, const std::array<const char*, N>& names)
{
    return QLatin1String(names[static_cast<std::size_t>(value)]);
}

// An unknown name reads as the first.
template <typename Enum, std::size_t N>
Enum EnumOf(const QVariant& text, const std::array<const char*, N>& names)
{
    // Linear search: an unknown or null value yields value 0, e.g. "archive" gives 1 but "arch"
    // gives 0.
    for (std::size_t i = 0; i < N; ++i)
        if (text.toString() == QLatin1String(names[i]))
            return static_cast<Enum>(i);
    return static_cast<Enum>(0);
}

// A text for a NOT NULL column: a null QString would bind as NULL.
QVariant Text(const QString& text)
{
    // An unset QString becomes an empty text, e.g. an unset wentOnFrom is stored as ''.
    return text.isNull() ? QStringLiteral("") : text;
}

// A column that holds a member as it is; 64-bit integers bind as SQLite's.
template <auto Member>
constexpr GameField Plain(const char* name)
{
    using Type = std::remove_cvref_t<decltype(std::declval<StoredGame>().*Member)>;
    using Bound = std::conditional_t<std::is_same_v<Type, int64_t>, qlonglong, Type>;
    // Writes through Bound and reads back with value<Bound>() cast to the member's type, so an
    // int64_t playing time round-trips as qlonglong; every column made here dates from version 1.
    return {name, 1, [](const StoredGame& game) { return QVariant::fromValue(static_cast<Bound>(game.*Member)); },
            [](StoredGame& game, const QVariant& value) { game.*Member = static_cast<Type>(value.value<Bound>()); }};
}

// seed is a uint32_t kept as qlonglong so 4294967295 stays positive in SQLite and reads back cut
// to 32 bits; went_on_from has since 2, so GameFieldList reads it as '' from a version-1 file.
const std::array Fields{
    GameField{"started", 1, [](const StoredGame& game) { return QVariant(game.started.toString(Qt::ISODateWithMs)); },
              [](StoredGame& game, const QVariant& value) {
                  // ISO text with milliseconds round-trips to the millisecond and sorts in time
                  // order.
                  game.started = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
              }},
    Plain<&StoredGame::playingMs>("playing_ms"),
    GameField{"seed", 1, [](const StoredGame& game) { return QVariant::fromValue<qlonglong>(game.seed); },
              [](StoredGame& game, const QVariant& value) { game.seed = static_cast<uint32_t>(value.toLongLong()); }},
    Plain<&StoredGame::width>("width"),
    Plain<&StoredGame::height>("height"),
    Plain<&StoredGame::blockSize>("block_size"),
    Plain<&StoredGame::gravityMs>("gravity_ms"),
    Plain<&StoredGame::generatorOn>("generator_on"),
    Plain<&StoredGame::generatorRate>("generator_rate"),
    GameField{"opponent", 1, [](const StoredGame& game) { return NameOf(game.opponent, OpponentNames); },
              [](StoredGame& game, const QVariant& value) {
                  game.opponent = EnumOf<OpponentKind>(value, OpponentNames);
              }},
    GameField{"opponent_name", 1, [](const StoredGame& game) { return Text(game.opponentName); },
              [](StoredGame& game, const QVariant& value) { game.opponentName = value.toString(); }},
    Plain<&StoredGame::topEntry>("top_entry"),
    Plain<&StoredGame::won>("won"),
    GameField{"reason", 1, [](const StoredGame& game) { return NameOf(game.reason, ReasonNames); },
              [](StoredGame& game, const QVariant& value) { game.reason = EnumOf<EndReason>(value, ReasonNames); }},
    Plain<&StoredGame::pieces>("pieces"),
    Plain<&StoredGame::rowsCleared>("rows_cleared"),
    Plain<&StoredGame::rowsSent>("rows_sent"),
    Plain<&StoredGame::rowsReceived>("rows_received"),
    Plain<&StoredGame::dropSpeed>("drop_speed"),
    Plain<&StoredGame::sendSpeed>("send_speed"),
    Plain<&StoredGame::maxDropSpeed>("max_drop_speed"),
    Plain<&StoredGame::maxDropTime>("max_drop_time"),
    Plain<&StoredGame::maxSendSpeed>("max_send_speed"),
    Plain<&StoredGame::maxSendTime>("max_send_time"),
    Plain<&StoredGame::efficiency>("efficiency"),
    Plain<&StoredGame::keys>("keys"),
    Plain<&StoredGame::keysPerPiece>("keys_per_piece"),
    GameField{"went_on_from", 2, [](const StoredGame& game) { return Text(game.wentOnFrom); },
              [](StoredGame& game, const QVariant& value) { game.wentOnFrom = value.toString(); }},
};

}  // namespace

// The span views the static array, so it stays valid and in the same order on every call.
std::span<const GameField> GameFields()
{
    return Fields;
}

}  // namespace falblok
