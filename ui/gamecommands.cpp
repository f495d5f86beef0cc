// The window's commands that take a game out of it and bring one in:
// the board copied and pasted, the game saved to a file and opened again.
#include "MainU.h"

#include "accessibility.h"
#include "clipboard.h"
#include "gamefiles.h"
#include "parfinder.h"
#include "tiles.h"
#include "variantlayout.h"

#include <QFileInfo>
#include <QTimer>

void TfmMain::actCopyExecute()
{
    if (!GameCommandAccepted()) {
        return;
    }
    CopyBoard(Game);
    Announce(this, CopiedSentence());
}

// Only a board the window can play starts a game; any other text is left
// alone, unsaid.
void TfmMain::actPasteExecute()
{
    if (!GameCommandAccepted()) {
        return;
    }
    if (const std::optional<BoardText> board = PastedBoard()) {
        StartGameFrom(*board, GameOrigin::Pasted);
    }
}

void TfmMain::actSaveExecute()
{
    if (!GameCommandAccepted()) {
        return;
    }
    // The turn on its way belongs to the game that is kept.
    if (Rotating) {
        m_deferredSave = true;
        return;
    }
    const QString path = ChooseSaveFile(this);
    if (path.isEmpty()) {
        return;
    }
    const QString name = QFileInfo(path).fileName();
    const QString reason = WriteWholeFile(path, QByteArray::fromStdString(FormatSavedGame(CurrentGame())));
    if (!reason.isEmpty()) {
        ShowProblem(tr("Cannot save %1: %2.").arg(name, reason));
        return;
    }
    Announce(this, SavedSentence(name));
}

SavedGame TfmMain::CurrentGame() const
{
    SavedGame game;
    game.Start = TextOfBoard(StartBoard);
    game.Turns = History.Turns();
    game.Played = History.Played();
    game.Moves = MoveCount;
    game.Seconds = ElapsedSeconds;
    game.Solved = tmrSuccess->isActive();
    return game;
}

// With the guards of a new game. A file is read and checked whole before
// anything of the running game changes.
void TfmMain::actOpenExecute()
{
    if (!GameCommandAccepted()) {
        return;
    }
    if (Rotating) {
        m_deferredNewGame = [this] { actOpenExecute(); };
        return;
    }
    // The newest request wins, even when its file turns out to be no game.
    m_deferredNewGame = nullptr;
    const QString path = ChooseOpenFile(this);
    if (path.isEmpty()) {
        return;
    }
    const QString name = QFileInfo(path).fileName();
    const OpenedGame opened = ReadGameFile(path);
    if (!opened.Game) {
        ShowProblem(tr("Cannot open %1: %2.").arg(name, opened.Error));
        return;
    }
    OpenGame(*opened.Game, name);
}

// No reveal: the player has seen this board before, and takes it up at once.
void TfmMain::OpenGame(const SavedGame &game, const QString &name)
{
    m_deferredNewGame = nullptr;
    m_conduct = {GameOrigin::Opened};
    EndOldGame();
    Game = PlayedBoard(game);
    StartBoard = BoardFromText(game.Start);
    History.Restore(game.Turns, game.Played);
    if (!ButtonGame(StartBoard.Kind)) {
        m_pars->FindFor(StartBoard);
    }
    MoveCount = game.Moves;
    ElapsedSeconds = game.Seconds;
    PlaceTiles();
    RewriteTiles(this, Game);
    ShowFrame();
    ShowMoves();
    ShowTime();
    // A game saved solved stays solved: the clock stands and the banner
    // blinks, and nobody is congratulated twice.
    (game.Solved ? tmrSuccess : tmrTime)->start();
    m_hintAsked = false;
    Announce(this, OpenedSentence(this, name, MoveCount, Game));
    PlanAhead();
}
