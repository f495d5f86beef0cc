// How a new game begins in the window: the old game goes, blank tiles
// stand in order in a window sized for the new board, the numbers are
// revealed one tile after another, the size buttons' boards are toured into
// their shuffle, and the new game is announced and its par looked for.
#include "MainU.h"

#include "accessibility.h"
#include "parfinder.h"
#include "settings.h"
#include "tile.h"
#include "tiles.h"
#include "variantdialog.h"
#include "variantlayout.h"
#include "variantshuffle.h"
#include "windowlook.h"

#include <QApplication>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

void TfmMain::sbtnEasyClick(QObject *Sender)
{
    if (!NewGameAccepted()) {
        return;
    }
    // A new game in the middle of a player's rotation would leave the
    // animation's tiles off their cells; it starts once the rotation is done.
    if (Rotating) {
        m_deferredNewGame = [this, sender = QPointer<QObject>(Sender)] {
            if (sender) {
                sbtnEasyClick(sender);
            }
        };
        return;
    }
    const int n = HelpContext(Sender) ? HelpContext(Sender) : 3;
    BeginSetUp(SquareVariant(n));
    // The double-click on the time display lays out the board in order.
    const bool ordered = qobject_cast<StaticText *>(Sender) != nullptr;
    if (!ordered) {
        ShuffleBoard();
    }
    m_conduct = {ordered ? GameOrigin::Ordered : GameOrigin::Shuffled};
    EndSetUp();
}

// The board is already the shuffled one: its numbers show as a new game's
// do, and no tour turns them.
void TfmMain::StartGameFrom(const BoardText &board, GameOrigin origin)
{
    if (!NewGameAccepted()) {
        return;
    }
    if (Rotating) {
        m_deferredNewGame = [this, board, origin] { StartGameFrom(board, origin); };
        return;
    }
    BeginSetUp(board.Kind);
    LoadFromList(Game, board.Numbers);
    if (!board.Facing.empty()) {
        LoadFacing(Game, board.Facing);
    }
    RevealNumbers(board.Numbers);
    m_conduct = {origin};
    EndSetUp();
}

void TfmMain::StartVariant(const Variant &v)
{
    if (ButtonGame(v)) {
        sbtnEasyClick(v.Width == 3 ? static_cast<QObject *>(sbtnEasy) : v.Width == 4 ? sbtnNormal : sbtnHard);
        return;
    }
    if (!NewGameAccepted()) {
        return;
    }
    if (Rotating) {
        m_deferredNewGame = [this, v] { StartVariant(v); };
        return;
    }
    BeginSetUp(v);
    // The shuffle's board is the game's: no tour turns it further, so that
    // a limited shuffle is exactly its turns away from the order.
    Game = ShuffleVariant(v, ShuffleSeed());
    RevealNumbers(TextOfBoard(Game).Numbers);
    m_conduct = {GameOrigin::Shuffled};
    EndSetUp();
}

void TfmMain::actCustomGameExecute()
{
    if (!NewGameAccepted()) {
        return;
    }
    VariantDialog dialog(Settings.CustomGame, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    GameSettings changed = Settings;
    changed.CustomGame = dialog.Chosen();
    // The game starts all the same; the player hears that the choice
    // was not kept.
    if (const QString notWritten = ChangeSettings(changed); !notWritten.isEmpty()) {
        ShowProblem(tr("The Custom game's parameters cannot be kept in %1.").arg(notWritten));
    }
    StartVariant(Settings.CustomGame);
}

// The old game goes, and blank tiles stand in order for the new one.
void TfmMain::BeginSetUp(const Variant &kind)
{
    StartingGame = true;
    // The newest request wins: one put off during an earlier rotation must
    // not replace the game that starts now once it is over.
    m_deferredNewGame = nullptr;
    EndOldGame();
    shpFrame->hide();
    MoveCount = 0;
    History.Clear();
    ShowMoves();
    ElapsedSeconds = 0;
    ShowTime();

    ResetToOrder(Game, kind);
    PlaceTiles();
    ShowFrame();
    shpFrame->show();
}

// The clock and the blinking stop, and the old game's tiles go.
void TfmMain::EndOldGame()
{
    tmrTime->stop();
    tmrSuccess->stop();
    shpTop->setBrushColor(BannerColor);
    RemoveTiles(this);
}

// A tile for every cell of Game's board, placed for its size in a window
// sized for it, and a frame the block's size.
void TfmMain::PlaceTiles()
{
    const WindowLayout layout = LayoutFor(Game.Kind);
    ApplyLayout(this, layout);
    BoardLeft = layout.BoardLeft;
    BoardTop = layout.BoardTop;
    shpFrame->resize(FrameSide(Game.Kind.Block), FrameSide(Game.Kind.Block));
    CreateTiles(this, Game.Kind.Width, Game.Kind.Height, BoardLeft, BoardTop);
}

void TfmMain::EndSetUp()
{
    StartBoard = Game;
    StartingGame = false;
    m_hintAsked = false;
    tmrTime->start();
    Announce(this, NewGameSentence(this, Game));
    if (!ButtonGame(Game.Kind)) {
        m_pars->FindFor(StartBoard);
    }
    PlanAhead();
    RunDeferredRequests();
}

void TfmMain::ShuffleBoard()
{
    const int n = Game.BoardSize;
    const std::vector<std::int32_t> list = MakeRandomPermutation(n, ShuffleSeed());
    LoadFromList(Game, list);
    RevealNumbers(list);
    for (int key : ExpandTour(n)) {
        FormKeyUp(sbtnInfo, key, Qt::NoModifier);
    }
    QApplication::processEvents();
}

namespace {

// The pause after each tile of the reveal: the size buttons' own, and on
// larger boards short enough that a reveal takes about a second.
unsigned long RevealPauseMs(const Variant &v)
{
    const int own = 100 - 15 * std::min(std::max(v.Width, v.Height), 5);
    return ButtonGame(v) ? unsigned(own) : unsigned(std::min(own, 1000 / (v.Width * v.Height)));
}

} // namespace

// The numbers show one tile after another, in reading order, each turned
// as its tile is.
void TfmMain::RevealNumbers(const std::vector<std::int32_t> &list)
{
    const int width = Game.Kind.Width, cells = width * Game.Kind.Height;
    for (int k = 1; k <= cells; ++k) {
        if (Tile *tile = TileAt(this, k)) {
            tile->setText(QString::number(list[k - 1]));
            if (Game.Kind.Orientable) {
                tile->setFacing(Game.Facing[(k - 1) / width][(k - 1) % width]);
                tile->setMarked(true);
            }
        }
        QApplication::processEvents();
        if (WindowShown) {
            QThread::msleep(RevealPauseMs(Game.Kind));
        }
    }
}
