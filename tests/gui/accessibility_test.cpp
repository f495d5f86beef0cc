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
    return fmMain->accessibleDescription();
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
    EXPECT_EQ(names, (QStringList {"3x3", "4x4", "5x5", "Information", "Board", "Moves :  0", "Time :  0 sec"}));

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
}

// What the focused window says after each command; how often it says it
// is read over the bus by a11y_test.py.
TEST_F(WindowTest, EachCommandIsToldInOneSentence)
{
    show();
    const QString frameSentence = "Frame at row 1, column 2: " + Numbers({{0, 1}, {0, 2}, {1, 1}, {1, 2}}) + ".";
    pressKey(Qt::Key_Right);
    EXPECT_EQ(Said(), frameSentence);
    pressKey(Qt::Key_A);
    EXPECT_EQ(Said(), frameSentence) << "no command, nothing new to say";
    pressKey(Qt::Key_Comma);
    EXPECT_EQ(Said(),
              "Turned counter-clockwise. Frame at row 1, column 2: " + Numbers({{0, 1}, {0, 2}, {1, 1}, {1, 2}}) + ".");

    click("sbtnNormal");
    EXPECT_EQ(Said(), "New 4 by 4 game. Frame at row 1, column 1: " + Numbers({{0, 0}, {0, 1}, {1, 0}, {1, 1}}) + ".");

    // The ordered board shows blanks until its first turn; so do its words.
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    pressKey(Qt::Key_Down);
    EXPECT_EQ(Said(), "Frame at row 2, column 1: blank, blank, blank, blank.");
    pressKey(Qt::Key_Period);
    EXPECT_EQ(Said(), "Turned clockwise. Frame at row 2, column 1: 7, 4, 8, 5.");
    pressKey(Qt::Key_Comma);
    EXPECT_EQ(Said(), "Solved in 2 moves.");
}
