// What the window tells assistive technology, read in-process through
// Qt's own accessibility API; a11y_test.py reads the same over the bus.
#include "window_fixture.h"

#include <QAccessible>

namespace {

QAccessibleInterface *Interface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString Numbers(std::initializer_list<std::pair<int, int>> cells)
{
    QStringList numbers;
    for (const auto &[r, c] : cells) {
        numbers.append(QString::number(Game.Board[r][c]));
    }
    return numbers.join(", ");
}

QString Said()
{
    return LastSentence(fmMain);
}

QString WhereThingsStand()
{
    return Interface(fmMain)->text(QAccessible::Description);
}

} // namespace

TEST_F(WindowTest, WindowReadsAsAFrameWithItsBoardAsATable)
{
    show();
    QAccessibleInterface *frameInterface = Interface(window.get());
    ASSERT_NE(frameInterface, nullptr);
    EXPECT_EQ(frameInterface->role(), QAccessible::Window);
    EXPECT_EQ(frameInterface->text(QAccessible::Name), "Quillamor");

    QStringList names;
    for (int i = 0; i < frameInterface->childCount(); ++i) {
        names.append(frameInterface->child(i)->text(QAccessible::Name));
    }
    EXPECT_EQ(
        names,
        (QStringList {"3x3", "4x4", "5x5", "Information", "Board", "Moves :  0", "Time :  0 sec", "Last command"}));

    QAccessibleInterface *board = frameInterface->child(4);
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->parent(), frameInterface);
    QAccessibleTableInterface *table = board->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            QAccessibleInterface *cell = table->cellAt(r, c);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), QString::number(Game.Board[r][c]));
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), r);
            EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c);
            EXPECT_EQ(cell->parent(), board);
            EXPECT_EQ(board->indexOfChild(cell), r * 3 + c);
        }
    }

    // The frame's four cells are the table's selection, and follow it.
    pressKey(Qt::Key_Down);
    QList<std::pair<int, int>> selected;
    for (QAccessibleInterface *cell : table->selectedCells()) {
        selected.append({cell->tableCellInterface()->rowIndex(), cell->tableCellInterface()->columnIndex()});
    }
    EXPECT_EQ(selected, (QList<std::pair<int, int>> {{1, 0}, {1, 1}, {2, 0}, {2, 1}}));

    click("sbtnHard");
    EXPECT_EQ(table->rowCount(), 5);
    EXPECT_EQ(board->childCount(), 25);

    // The status bar holds a notification, which holds the sentence; they
    // are drawn nowhere and point back to their parents.
    QAccessibleInterface *statusBar = frameInterface->child(7);
    EXPECT_EQ(statusBar->role(), QAccessible::StatusBar);
    EXPECT_EQ(statusBar->parent(), frameInterface);
    EXPECT_EQ(frameInterface->indexOfChild(statusBar), 7);
    ASSERT_EQ(statusBar->childCount(), 1);
    QAccessibleInterface *notification = statusBar->child(0);
    EXPECT_EQ(notification->role(), QAccessible::Notification);
    EXPECT_EQ(notification->parent(), statusBar);
    ASSERT_EQ(notification->childCount(), 1);
    QAccessibleInterface *sentence = notification->child(0);
    EXPECT_EQ(sentence->role(), QAccessible::StaticText);
    EXPECT_EQ(sentence->parent(), notification);
    EXPECT_EQ(sentence->childCount(), 0);
    EXPECT_TRUE(sentence->text(QAccessible::Name).startsWith("New 5 by 5 game. "));
    for (QAccessibleInterface *part : {statusBar, notification, sentence}) {
        EXPECT_TRUE(part->rect().isEmpty());
        EXPECT_FALSE(part->state().invisible) << "shown with the window";
    }

    // The next sentence comes in a notification of its own; a reader that
    // comes late to the last one still reads that one's words.
    const QString newGame = sentence->text(QAccessible::Name);
    pressKey(Qt::Key_Right);
    ASSERT_EQ(statusBar->childCount(), 1);
    EXPECT_NE(statusBar->child(0), notification);
    EXPECT_TRUE(statusBar->child(0)->child(0)->text(QAccessible::Name).startsWith("Selection at row 1, column 2: "));
    EXPECT_EQ(sentence->text(QAccessible::Name), newGame);
    EXPECT_TRUE(notification->state().invisible);
    EXPECT_EQ(statusBar->indexOfChild(notification), -1);

    // A long game keeps only the last sixteen.
    const QAccessible::Id first = QAccessible::uniqueId(notification);
    for (int i = 0; i < 16; ++i) {
        pressKey(i % 2 == 0 ? Qt::Key_Left : Qt::Key_Right);
    }
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
    EXPECT_EQ(statusBar->childCount(), 1);
}

// What the focused window says after each command; how often it says it
// is read over the bus by a11y_test.py.
TEST_F(WindowTest, EachCommandIsToldInOneSentence)
{
    show();
    const QString frameSentence = "Selection at row 1, column 2: " + Numbers({{0, 1}, {0, 2}, {1, 1}, {1, 2}}) + ".";
    pressKey(Qt::Key_Right);
    EXPECT_EQ(Said(), frameSentence);
    pressKey(Qt::Key_A);
    EXPECT_EQ(Said(), frameSentence) << "no command, nothing new to say";
    pressKey(Qt::Key_Comma);
    EXPECT_EQ(Said(),
              "Turned counter-clockwise. Selection at row 1, column 2: " + Numbers({{0, 1}, {0, 2}, {1, 1}, {1, 2}})
                  + ".");

    click("sbtnNormal");
    EXPECT_EQ(Said(),
              "New 4 by 4 game. Selection at row 1, column 1: " + Numbers({{0, 0}, {0, 1}, {1, 0}, {1, 1}}) + ".");

    // The ordered board shows blanks until its first turn; so do its words.
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(Said(), "Selection at row 2, column 1: blank, blank, blank, blank.");
    pressKey(Qt::Key_Period);
    EXPECT_EQ(Said(), "Turned clockwise. Selection at row 2, column 1: 7, 4, 8, 5.");
    pressKey(Qt::Key_Comma);
    EXPECT_EQ(Said(), "Solved in 2 moves.");
}

// Read when the window takes the focus back, after a box: where things
// stand now, never the verb of the last command again.
TEST_F(WindowTest, WindowDescriptionTellsWhereThingsStand)
{
    show();
    EXPECT_EQ(WhereThingsStand(),
              "3 by 3 game. Selection at row 1, column 1: " + Numbers({{0, 0}, {0, 1}, {1, 0}, {1, 1}}) + ".");
    pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Period);
    ASSERT_TRUE(Said().startsWith("Turned clockwise. "));
    EXPECT_EQ(WhereThingsStand(),
              "3 by 3 game. Selection at row 2, column 1: " + Numbers({{1, 0}, {1, 1}, {2, 0}, {2, 1}}) + ".");

    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    EXPECT_EQ(WhereThingsStand(), "3 by 3 game. Selection at row 1, column 1: blank, blank, blank, blank.");
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Comma);
    ASSERT_EQ(Said(), "Solved in 2 moves.");
    EXPECT_EQ(WhereThingsStand(), "3 by 3 game. Selection at row 1, column 1: 1, 2, 4, 5.");
}

// The first game is set up before the window shows: it keeps its sentence
// without a word, and nothing of the status bar is on screen.
TEST_F(WindowTest, StatusBarIsHiddenWithTheWindow)
{
    ASSERT_FALSE(window->isVisible());
    EXPECT_TRUE(Said().startsWith("New 3 by 3 game. Selection at row 1, column 1: "));
    QAccessibleInterface *statusBar = Interface(window.get())->child(7);
    EXPECT_TRUE(statusBar->state().invisible);
    EXPECT_TRUE(statusBar->child(0)->state().invisible);
}
