/*
 * Draws the game-over verdict over a well: the place comes from the well's size in cells, the text
 * from whether that well's side won, the colour from which well it is, and PaintGameOverText puts
 * these on an opaque box sized by the font's metrics.
 */
#include "render/game_over_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace falblok {

QPoint GameOverTextPosition(const GameState& state)
{
    // Width 10, height 20, block 16 gives cells (1, 9), so pixels (16, 144).
    return {(state.WellWidth - 8) / 2 * state.BlockSize, (state.WellHeight - 1) / 2 * state.BlockSize};
}

QString GameOverText(Well well, bool playerWins)
{
    // True for the player's well when the player wins and for the other well when the player
    // loses.
    const bool wellWins = (well == Well::Player) == playerWins;
    return QString::fromLatin1(GameOverTexts[wellWins ? 1 : 0]);
}

QColor GameOverColour(Well well)
{
    return well == Well::Player ? QColor(Qt::yellow) : QColor(Qt::red);
}

QFont GameOverFont()
{
    QFont font(QStringLiteral("Arial Black"));
    font.setPixelSize(24);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

void PaintGameOverText(QPainter& painter, const GameState& state, Well well, bool playerWins, const QColor& areaColour)
{
    const QFont font = GameOverFont();
    const QFontMetrics metrics(font);
    const QString text = GameOverText(well, playerWins);
    const QPoint topLeft = GameOverTextPosition(state);

    // Save and restore keep this font and pen from reaching the caller's later painting.
    painter.save();
    painter.setFont(font);
    painter.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())), areaColour);
    painter.setPen(GameOverColour(well));
    // drawText places the baseline; the position names the top of the text.
    painter.drawText(topLeft + QPoint(0, metrics.ascent()), text);
    painter.restore();
}

}  // namespace falblok
