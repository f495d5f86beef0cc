// The window's other kinds of game: the New game menu and the Custom
// dialog, the board and the window grown for it, turns by key and mouse
// on blocks of every side, orientation on screen and to the ear, files
// and the clipboard across kinds, and the par after a solution.
#include "window_fixture.h"

#include "boardtext.h"
#include "hintplanner.h"
#include "parfinder.h"
#include "turngroup.h"
#include "variantdialog.h"
#include "variantlayout.h"
#include "variantshuffle.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

Variant Kind(const char *text)
{
    return *ParseVariant(text).Kind;
}

class VariantTest : public WindowTest
{
protected:
    QMenu *newGameMenu() const { return window->findChild<QMenu *>("mnuNewGame"); }

    void choosePreset(const Variant &v)
    {
        for (QAction *action : newGameMenu()->actions()) {
            if (action->data().toString() == QString::fromStdString(FormatVariant(v))) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry for " << FormatVariant(v);
    }

    // The tiles at rest as on any board, each also within the grown or kept
    // window and with its facing from Game.
    void expectVariantAtRest() const
    {
        expectTilesAtRest();
        if (HasFatalFailure()) {
            return;
        }
        const int w = Game.Kind.Width, h = Game.Kind.Height;
        for (int t = 1; t <= w * h; ++t) {
            const int r = (t - 1) / w, c = (t - 1) % w;
            const Tile *tile = tileAt(t);
            EXPECT_EQ(tile->facing(), Game.Kind.Orientable ? Game.Facing[r][c] : 0) << "cell " << t;
            EXPECT_TRUE(window->rect().contains(tile->geometry())) << "cell " << t;
        }
        EXPECT_EQ(frame()->size(), QSize(32 * Game.Kind.Block + 1, 32 * Game.Kind.Block + 1));
        EXPECT_TRUE(window->rect().contains(frame()->geometry()));
    }

    // The fixed controls where the window's own layout has them.
    void expectClassicWindow() const
    {
        EXPECT_EQ(window->size(), QSize(272, 258));
        EXPECT_EQ(window->minimumSize(), QSize(272, 258));
        EXPECT_EQ(window->maximumSize(), QSize(272, 258));
        EXPECT_EQ(control("shpTop")->geometry(), QRect(0, 0, 272, 40));
        EXPECT_EQ(control("bvlTop")->geometry(), QRect(0, 40, 272, 9));
        EXPECT_EQ(control("sbtnInfo")->geometry(), QRect(240, 8, 25, 25));
        EXPECT_EQ(control("stTime")->geometry(), QRect(136, 232, 129, 17));
        EXPECT_EQ(control("stMoves")->geometry(), QRect(8, 232, 127, 17));
        EXPECT_EQ(frame()->size(), QSize(65, 65));
    }

    QString said() const { return LastSentence(window.get()); }

    QAccessibleInterface *cell(int row, int column) const
    {
        QAccessibleInterface *frameInterface = QAccessible::queryAccessibleInterface(window.get());
        for (int k = 0; k < frameInterface->childCount(); ++k) {
            if (QAccessibleInterface *child = frameInterface->child(k); child->role() == QAccessible::Table) {
                return child->tableInterface()->cellAt(row, column);
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(VariantTest, EveryPresetStartsItsShuffledGameAndTheSizeButtonsBringTheWindowBack)
{
    show();
    expectClassicWindow();
    QStringList names;
    for (QAction *action : newGameMenu()->actions()) {
        names << action->text();
    }
    EXPECT_EQ(names,
              QStringList({"3 × 3, rows only", "3 × 3, orientable", "4 × 4, orientable", "4 × 4, 3 × 3 block",
                           "5 × 5, 3 × 3 block", "6 × 6, 4 × 4 block", "", "Custom…"}));
    for (const Variant &v : VariantPresets()) {
        SCOPED_TRACE(FormatVariant(v));
        ShuffleSeed = [] { return 77u; };
        choosePreset(v);
        EXPECT_EQ(Game.Kind, v);
        EXPECT_EQ(Game.Board, ShuffleVariant(v, 77).Board);
        EXPECT_EQ(Game.Facing, ShuffleVariant(v, 77).Facing);
        EXPECT_EQ(Game.FramePos, 1);
        EXPECT_EQ(MoveCount, 0);
        EXPECT_FALSE(StartingGame);
        expectVariantAtRest();
        EXPECT_TRUE(said().startsWith("New ")) << said().toStdString();
        EXPECT_EQ(window->size().height() > 258, v.Height > 5);
    }
    click("sbtnEasy");
    expectFreshGame(3);
    expectClassicWindow();
}

TEST_F(VariantTest, ALargeBoardGrowsTheWindowToFitTheScreenAndEachSizeButtonRestoresIt)
{
    show();
    for (const char *sizeButton : {"sbtnEasy", "sbtnNormal", "sbtnHard"}) {
        SCOPED_TRACE(sizeButton);
        window->StartVariant(Kind("9x9"));
        expectVariantAtRest();
        EXPECT_EQ(Game.Kind, SquareVariant(9));
        const QSize grown = window->frameGeometry().size();
        EXPECT_GT(window->height(), 258);
        EXPECT_LE(grown.width(), 1366);
        EXPECT_LE(grown.height(), 768);
        EXPECT_EQ(control("stMoves")->y(), window->height() - 26);
        EXPECT_EQ(control("sbtnInfo")->x(), window->width() - 32);
        click(sizeButton);
        expectClassicWindow();
        expectTilesAtRest();
    }
    // A tall narrow board and a wide flat one grow only where they must.
    window->StartVariant(Kind("3x9"));
    EXPECT_EQ(window->width(), 272);
    expectVariantAtRest();
    window->StartVariant(Kind("9x2"));
    EXPECT_EQ(window->height(), 258);
    expectVariantAtRest();
    window->StartVariant(Kind("5x4b3"));
    EXPECT_EQ(window->size(), QSize(272, 258));
    expectVariantAtRest();
}

TEST_F(VariantTest, TheCustomDialogOffersOnlyGamesAndKeepsTheLastChoice)
{
    show();
    bool checked = false;
    WhenIdleUntil(window.get(), [&] {
        auto *dialog = qobject_cast<VariantDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            return false;
        }
        auto *width = dialog->findChild<QSpinBox *>("spnWidth");
        auto *height = dialog->findChild<QSpinBox *>("spnHeight");
        auto *block = dialog->findChild<QSpinBox *>("spnBlock");
        auto *turns = dialog->findChild<QSpinBox *>("spnTurns");
        // Each control is named by its label, as a screen reader reads it.
        QStringList buddies;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->buddy()) {
                buddies << label->buddy()->objectName();
                EXPECT_EQ(QAccessible::queryAccessibleInterface(label->buddy())->text(QAccessible::Name),
                          label->text().remove('&'));
            }
        }
        EXPECT_EQ(buddies, QStringList({"spnWidth", "spnHeight", "spnBlock", "spnTurns"}));
        EXPECT_EQ(width->value(), 4);
        EXPECT_EQ(block->maximum(), 3) << "a 4 by 4 board's block";
        EXPECT_FALSE(turns->isEnabled());
        height->setValue(2);
        EXPECT_EQ(width->minimum(), 3) << "a 2 by 2 board has one place for its block";
        EXPECT_EQ(block->maximum(), 2);
        width->setValue(5);
        height->setValue(4);
        EXPECT_EQ(block->maximum(), 4);
        block->setValue(3);
        width->setValue(3);
        height->setValue(3);
        EXPECT_EQ(block->value(), 2) << "the block follows the board down";
        width->setValue(5);
        height->setValue(4);
        block->setValue(3);
        dialog->findChild<QCheckBox *>("chkOrientable")->setChecked(true);
        dialog->findChild<QCheckBox *>("chkLimited")->setChecked(true);
        EXPECT_TRUE(turns->isEnabled());
        turns->setValue(7);
        checked = true;
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        return true;
    });
    window->findChild<QAction *>("actCustomGame")->trigger();
    ASSERT_TRUE(checked);
    const Variant chosen {5, 4, 3, true, false, 7};
    EXPECT_EQ(Game.Kind, chosen);
    expectVariantAtRest();
    EXPECT_EQ(LoadSettings().CustomGame, chosen);

    // A kept value that reads as no game is the default one.
    {
        QSettings store(SettingsFileName(), QSettings::NativeFormat);
        store.setValue("custom-game", "5x5b9");
    }
    EXPECT_EQ(LoadSettings().CustomGame, SquareVariant(4));
}

TEST_F(VariantTest, KeysAndClicksTurnBlocksOfOddAndEvenSides)
{
    show();
    const struct {
        const char *kind;
        QPoint at; // from the first tile's top-left pixel
        Qt::MouseButton button;
        int row, col;
    } clicks[] = {
        // Odd sides: the block whose centre tile is under the click.
        {"4x4b3", {32 + 12, 64 + 12}, Qt::LeftButton, 1, 0},
        {"4x4b3", {2, 2}, Qt::RightButton, 0, 0},
        {"4x4b3", {96 + 20, 96 + 20}, Qt::LeftButton, 1, 1},
        {"5x5b3", {64 + 12, 64 + 12}, Qt::RightButton, 1, 1},
        {"7x5b3", {192 + 5, 30}, Qt::LeftButton, 0, 4},
        // Even sides: the block whose centre, where tiles meet, lies nearest.
        {"6x6b4", {28 + 64, 28 + 32}, Qt::LeftButton, 0, 1},
        {"6x6b4", {28 + 96, 28 + 96}, Qt::RightButton, 2, 2},
        {"6x6b4", {0, 0}, Qt::RightButton, 0, 0},
        {"3x3o", {60, 28}, Qt::LeftButton, 0, 1},
        {"4x3r", {92, 60}, Qt::RightButton, 1, 2},
    };
    for (const auto &c : clicks) {
        SCOPED_TRACE(c.kind);
        window->StartVariant(Kind(c.kind));
        BoardState expected = Game;
        QTest::mouseClick(window.get(), c.button, Qt::NoModifier, QPoint(BoardLeft, BoardTop) + c.at);
        ApplyTurn(expected,
                  {c.row, c.col, c.button == Qt::LeftButton ? Direction::CounterClockwise : Direction::Clockwise});
        EXPECT_EQ(Game.Board, expected.Board);
        EXPECT_EQ(Game.Facing, expected.Facing);
        EXPECT_EQ(Game.FramePos, expected.FramePos);
        EXPECT_EQ(MoveCount, 1);
        expectVariantAtRest();

        // The keys: as far right and down as the frame goes, and a turn each way.
        for (int k = 0; k < 9; ++k) {
            pressKey(Qt::Key_Right);
            pressKey(Qt::Key_Down);
            MoveFrameRight(expected);
            MoveFrameDown(expected);
        }
        EXPECT_EQ(FrameCol(Game), Game.Kind.Width - Game.Kind.Block);
        EXPECT_EQ(FrameRow(Game), Game.Kind.Height - Game.Kind.Block);
        pressKey(Qt::Key_Period);
        RotateClockwise(expected);
        pressKey(Qt::Key_Period);
        RotateClockwise(expected);
        pressKey(Qt::Key_Comma);
        RotateCounterClockwise(expected);
        EXPECT_EQ(Game.Board, expected.Board);
        EXPECT_EQ(Game.Facing, expected.Facing);
        EXPECT_EQ(MoveCount, 4);
        expectVariantAtRest();
        shortcut(Qt::Key_Z);
        shortcut(Qt::Key_Z);
        shortcut(Qt::Key_Z);
        shortcut(Qt::Key_Z);
        EXPECT_EQ(Game.Board, StartBoard.Board) << "undone to the start";
        EXPECT_EQ(Game.Facing, StartBoard.Facing);
        shortcut(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(MoveCount, 1);
    }
}

TEST_F(VariantTest, TurnedTilesAreDrawnAndNamedAsTheyPoint)
{
    show();
    // 1 upright, 2 right, 3 upside down, 4 left, the rest upright.
    const BoardText board(Kind("3x3o"), {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 0, 0, 0, 0, 0});
    window->StartGameFrom(board, GameOrigin::Pasted);
    expectVariantAtRest();
    const struct {
        int cell;
        const char *name;
        qreal angle;
    } tiles[] = {{1, "1", 0}, {2, "2, turned right", 90}, {3, "3, upside down", 180}, {4, "4, turned left", 270}};
    for (const auto &t : tiles) {
        SCOPED_TRACE(t.name);
        Tile *tile = tileAt(t.cell);
        tile->grab();
        EXPECT_EQ(tile->paintedAngle(), t.angle);
        EXPECT_TRUE(tile->marked()); // a 6 upside down is no 9
        EXPECT_EQ(cell((t.cell - 1) / 3, (t.cell - 1) % 3)->text(QAccessible::Name), t.name);
    }
    EXPECT_EQ(said(),
              "New 3 by 3, orientable game. Selection at row 1, column 1: 1, 2, turned right, 4, turned "
              "left, 5.");
    // A turn carries the tiles and their facings round.
    pressKey(Qt::Key_Period);
    EXPECT_EQ(said(),
              "Turned clockwise. Selection at row 1, column 1: 4, 1, turned right, 5, turned right, 2, upside "
              "down.");
    tileAt(2)->grab();
    EXPECT_EQ(tileAt(2)->paintedAngle(), 90);
    EXPECT_EQ(cell(0, 1)->text(QAccessible::Name), "1, turned right");

    // The grid has the board's columns and rows; a larger block is said.
    window->StartVariant(Kind("5x4b3"));
    EXPECT_FALSE(tileAt(1)->marked());
    QAccessibleInterface *table = cell(0, 0)->tableCellInterface()->table();
    EXPECT_EQ(table->tableInterface()->columnCount(), 5);
    EXPECT_EQ(table->tableInterface()->rowCount(), 4);
    EXPECT_EQ(table->text(QAccessible::Description), "5 by 4 numbers; the 3 by 3 selected turn together");
    EXPECT_TRUE(said().startsWith("New 5 by 4, 3 by 3 block game. Selection at row 1, column 1: "))
        << said().toStdString();
    EXPECT_EQ(table->tableInterface()->selectedCellCount(), 9);

    // Rows only: each tile shows its row.
    window->StartVariant(Kind("3x3r"));
    for (int t = 1; t <= 9; ++t) {
        EXPECT_GE(tileAt(t)->text().toInt(), 1);
        EXPECT_LE(tileAt(t)->text().toInt(), 3);
    }
}

TEST_F(VariantTest, FilesAndTheClipboardCarryEveryKindAcross)
{
    show();
    QTemporaryDir folder;
    window->StartVariant(Kind("4x4b3"));
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Comma);
    const BoardState played = Game;
    const BoardState start = StartBoard;
    const QString path = folder.filePath("block.quillamor");
    ChooseSaveFile = [&](QWidget *) { return path; };
    ChooseOpenFile = [&](QWidget *) { return path; };
    shortcut(Qt::Key_S);
    shortcut(Qt::Key_Z);

    // The orientable game goes to the clipboard and comes back from it.
    window->StartVariant(Kind("3x3o"));
    pressKey(Qt::Key_Period);
    const BoardState oriented = Game;
    shortcut(Qt::Key_C);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("3x3o:"))
        << QGuiApplication::clipboard()->text().toStdString();
    click("sbtnNormal");
    expectClassicWindow();
    shortcut(Qt::Key_V);
    EXPECT_EQ(Game.Kind, Kind("3x3o"));
    EXPECT_EQ(Game.Board, oriented.Board);
    EXPECT_EQ(Game.Facing, oriented.Facing);
    expectVariantAtRest();

    shortcut(Qt::Key_O);
    EXPECT_EQ(Game.Kind, Kind("4x4b3"));
    EXPECT_EQ(Game.Board, played.Board);
    EXPECT_EQ(StartBoard.Board, start.Board);
    EXPECT_EQ(MoveCount, 2);
    expectVariantAtRest();
    shortcut(Qt::Key_Z);
    shortcut(Qt::Key_Z);
    EXPECT_EQ(Game.Board, start.Board);

    // A 6 by 6 square game's ID plays too, in a grown window.
    BoardState six;
    ResetToOrder(six, 6);
    LoadFromList(six, MakeRandomPermutation(6, 5));
    QGuiApplication::clipboard()->setText(QString::fromStdString(FormatBoardText(six)));
    shortcut(Qt::Key_V);
    EXPECT_EQ(Game.Kind, SquareVariant(6));
    EXPECT_EQ(Game.Board, six.Board);
    expectVariantAtRest();
    EXPECT_GT(window->height(), 258);
    EXPECT_TRUE(boxes.seen.empty());

    // The game kept at closing comes back of its kind, its window grown.
    GameSettings keep = Settings;
    keep.KeepGameOnClose = true;
    ChangeSettings(keep);
    window->StartVariant(Kind("5x4b3o"));
    pressKey(Qt::Key_Period);
    const BoardState kept = Game;
    window->close();
    window = std::make_unique<TfmMain>();
    window->tmrTime->blockSignals(true);
    window->ResumeKeptGame();
    EXPECT_EQ(Game.Kind, Kind("5x4b3o"));
    EXPECT_EQ(Game.Board, kept.Board);
    EXPECT_EQ(Game.Facing, kept.Facing);
    EXPECT_EQ(MoveCount, 1);
    expectVariantAtRest();
}

TEST_F(VariantTest, TheSolvingTurnSaysThePar)
{
    show();
    const Variant once = Kind("3x3m1");
    ShuffleSeed = [] { return 5u; };
    window->StartVariant(once);
    window->Pars()->WaitUntilIdle();
    const Turn shuffled = ShuffleTurns(once, 1, 5).front();
    const Turn back = Reversed(shuffled);
    clickBlock(back.Row, back.Col, back.Dir == Direction::CounterClockwise ? Qt::LeftButton : Qt::RightButton);
    ASSERT_TRUE(IsSolved(Game));
    EXPECT_EQ(said(),
              "Solved in 1 move. The fewest possible: 1. New best results for 3 by 3, shuffled in 1 turn: "
              "fewest moves and shortest time.");
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, TfmMain::CongratulationText());

    // The table keeps the game's kind apart, its par beside the fewest moves.
    bool shown = false;
    WhenIdleUntil(window.get(), [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            return false;
        }
        auto *table = dialog->findChild<QTableWidget *>("tblBestResults");
        EXPECT_EQ(table->rowCount(), 4);
        EXPECT_EQ(table->verticalHeaderItem(3)->text(), "3 × 3, shuffled in 1 turn");
        EXPECT_EQ(table->item(3, 0)->text(), "1 (par 1) (new)");
        EXPECT_EQ(table->item(0, 0)->text(), "none yet");
        shown = true;
        dialog->reject();
        return true;
    });
    shortcut(Qt::Key_B);
    EXPECT_TRUE(shown);

    // A size button's game says no par.
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Comma);
    EXPECT_EQ(said(), "Solved in 2 moves.");
}

// Hints go through the one solver of every kind: a game of another kind
// is played to the end by H alone.
TEST_F(VariantTest, HintsPlayAVariantToTheEnd)
{
    show();
    window->StartVariant(Kind("4x4m5"));
    HintPlanner *hints = window->findChild<HintPlanner *>("hints");
    for (int k = 0; k < 40 && !IsSolved(Game); ++k) {
        hints->WaitUntilIdle();
        pressKey(Qt::Key_H);
        hints->WaitUntilIdle();
        QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    }
    EXPECT_TRUE(IsSolved(Game));
    EXPECT_GT(MoveCount, 0);
    expectVariantAtRest();
}

// A board the solver finds no way for: H says so in a box rather than
// doing nothing, and the board stays as it was. The solver now orders
// every board the turns reach, so the test puts one tile a quarter turn
// out, which no turns undo (each turns sixteen tiles at once).
TEST_F(VariantTest, AHintWithNoWayFoundSaysSo)
{
    show();
    window->StartVariant(Kind("4x5b4o"));
    expectVariantAtRest();
    Game.Facing[0][0] = std::int8_t((Game.Facing[0][0] + 1) % 4);
    ASSERT_FALSE(TurnsReach(Game));
    const BoardState before = Game;
    HintPlanner *hints = window->findChild<HintPlanner *>("hints");
    hints->WaitUntilIdle();
    pressKey(Qt::Key_H);
    hints->WaitUntilIdle();
    QCoreApplication::sendPostedEvents(window.get(), QEvent::MetaCall);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.seen[0].text, "No hint for this board: the solver finds no way to order it.");
    EXPECT_EQ(FormatBoardText(Game), FormatBoardText(before));
    EXPECT_EQ(MoveCount, 0);
}
