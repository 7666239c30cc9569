/*
 * Drives the player-name dialog through real key and mouse events. It checks the caption and
 * button texts, and that OK returns true with the typed name and notes. It checks that the same
 * dialog, asked again, offers last time's texts, and that Cancel or Esc returns false.
 */
#include "ui/name_dialog.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace falblok {
namespace {

// Runs AskPlayerName with `answer` acting on the dialog once it shows.
bool Ask(NameDialog& dialog, QString& name, QString& notes, const std::function<void()>& answer)
{
    // A zero-delay timer fires only when an event loop runs, so `answer` acts on the dialog that
    // the next line opens, not before it.
    QTimer::singleShot(0, &dialog, answer);
    return dialog.AskPlayerName(name, notes);
}

TEST(nameDialog, returnsTheTypedTextsOnOkAndOffersThemAgain)
{
    NameDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), "Записать в Топ100");
    EXPECT_EQ(dialog.OkButton->text(), "ОК");
    EXPECT_EQ(dialog.CancelButton->text(), "Отмена");

    QString name, notes;
    EXPECT_TRUE(Ask(dialog, name, notes, [&] {
        // 22 characters are typed here, and only the first 18 reach the name.
        QTest::keyClicks(dialog.E_PName, "Vasya Pupkin from Tver");
        QTest::keyClicks(dialog.E_Notes, "first try");
        QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    }));
    EXPECT_EQ(name, "Vasya Pupkin from ");  // 18 characters at most
    EXPECT_EQ(notes, "first try");

    // The dialog was made once: Enter confirms last time's texts.
    QString againName, againNotes;
    EXPECT_TRUE(Ask(dialog, againName, againNotes, [&] { QTest::keyClick(dialog.E_Notes, Qt::Key_Return); }));
    EXPECT_EQ(againName, name);
    EXPECT_EQ(againNotes, notes);
}

TEST(nameDialog, cancelsOnTheCancelButtonAndOnEscLeavingTheTextsAlone)
{
    NameDialog dialog;
    const std::pair<const char*, std::function<void()>> cancellations[] = {
        {"Отмена", [&] { QTest::mouseClick(dialog.CancelButton, Qt::LeftButton); }},
        {"Esc", [&] { QTest::keyClick(dialog.E_PName, Qt::Key_Escape); }},
    };
    for (const auto& [how, cancel] : cancellations) {
        dialog.E_PName->setText("typed");
        QString name = "before", notes = "before";
        // Before each cancel the edit holds fresh text and the outputs hold "before". An unchanged
        // output and edit then show that cancelling copies nothing in either direction.
        EXPECT_FALSE(Ask(dialog, name, notes, cancel)) << how;
        EXPECT_EQ(name, "before") << how;
        EXPECT_EQ(notes, "before") << how;
        EXPECT_EQ(dialog.E_PName->text(), "typed") << how;
    }
}

}  // namespace
}  // namespace falblok
