// The game's window, TfmMain, and the game's state kept beside it for the
// whole run: the handlers of its keys, buttons, clicks and timers, every
// turn's road and its animation, a new game's set-up and tour, and the two
// message boxes. A new game's set-up is in newgame.cpp; what it needs
// besides sits in the small files beside it.
#pragma once

#include "board.h"
#include "boardtext.h"
#include "history.h"
#include "records.h"
#include "savedgame.h"
#include "ui_MainU.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <cstdint>
#include <functional>

class GameMenu;
class HintPlanner;
class ParFinder;
class QTimer;

class TfmMain : public QWidget, private Ui::TfmMain
{
    Q_OBJECT

public:
    explicit TfmMain(QWidget *parent = nullptr);
    ~TfmMain() override;

    void FormCreate();
    void FormShow();
    void FormKeyUp(QObject *Sender, int Key, Qt::KeyboardModifiers Shift);
    void sbtnEasyClick(QObject *Sender);
    void sbtnInfoClick();
    void FormMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void actUndoExecute();
    void actRedoExecute();
    void actStartOverExecute();
    void actForwardToEndExecute();
    void actCopyExecute();
    void actPasteExecute();
    void actSaveExecute();
    void actOpenExecute();
    void GiveHint();
    void actBestResultsExecute();
    void actSettingsExecute();
    void tmrTimeTimer();
    void tmrSuccessTimer();

    // A new game on the board given, which the window must have room for;
    // as a size button, refused during a set-up and put off during a turn.
    void StartGameFrom(const BoardText &board, GameOrigin origin = GameOrigin::FromId);
    // A new shuffled game of kind v, as a size button starts one of its
    // own; the kinds of the size buttons are theirs.
    void StartVariant(const Variant &v);
    // Asks for a Custom game's parameters and starts it.
    void actCustomGameExecute();
    // The par of the game's starting board, once it has been worked out.
    ParFinder *Pars() const { return m_pars; }
    // The game continues as it was saved; only while no operation runs.
    void OpenGame(const SavedGame &game, const QString &name);

    // Whether each command would be carried out now, or put off until the
    // turn on its way is over; the commands ask the same.
    bool NewGameAccepted() const;
    bool UndoAccepted() const;
    bool RedoAccepted() const;
    bool HintAccepted() const;
    bool GameCommandAccepted() const;
    bool PasteAccepted() const;

    // The settings in force have changed.
    void ApplySettings();
    // The game kept when the window last closed takes the first one's place.
    void ResumeKeptGame();

    void CheckSolved();
    void ShuffleBoard();
    void AnimateRotation(int direction);
    void AnimStep1(int direction);
    void AnimStep2(int direction);
    void AnimStep3(int direction);
    void AnimStep4(int direction);

    // The texts of the two message boxes.
    static QString CongratulationText();
    static QString InformationText();

    QTimer *tmrTime = nullptr;
    QTimer *tmrSuccess = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    // Who makes a turn: the tour's internal commands are no turns of the
    // player's and go unrecorded, uncounted and unsaid.
    enum class TurnKind { Internal, Player, Undo, Redo, Hint };

    void PlayTurn(int key, TurnKind kind);
    void PlaceFrameOn(const Turn &turn);
    void ShowFrame();
    void PlanAhead();
    void BeginSetUp(const Variant &kind);
    void RevealNumbers(const std::vector<std::int32_t> &list);
    void EndSetUp();
    void HintPlanned();
    void SayRefused(const QString &why);
    void PlaceTiles();
    void EndOldGame();
    void AnimStep(int step, int direction);
    void ShowMoves();
    void ShowTime();
    void ShowMessage(const QString &text);
    void ShowProblem(const QString &text);
    void RunDeferredRequests();
    void OpenMenu(QPoint globalPos);
    SavedGame CurrentGame() const;

    bool m_shownOnce = false;
    bool m_closeRequested = false;
    // A new game asked for during a turn: a size button's, a pasted board
    // or a file to open. One at a time: the newest request wins.
    std::function<void()> m_deferredNewGame;
    bool m_deferredSave = false;
    QSet<int> m_keysDown;
    HintPlanner *m_hints = nullptr;
    ParFinder *m_pars = nullptr;
    bool m_planAhead = false;
    bool m_hintAsked = false;
    GameMenu *m_menu = nullptr;
    // What bears on whether the game may set a best result.
    GameConduct m_conduct;
};

// The game's state, kept for the whole run beside the window.
extern TfmMain *fmMain;
extern BoardState Game;
// The board where the current game's play began, as a set-up left it or
// as an opened game began: what its ID and its saved file name.
extern BoardState StartBoard;
// The player's turns of the current game, for undo and redo.
extern TurnHistory History;
extern int BoardLeft;
extern int BoardTop;
extern std::int32_t ElapsedSeconds;
extern std::int32_t MoveCount;
extern bool StartingGame;
extern bool Rotating;
extern bool WindowShown;
// Where each shuffled game takes its seed; the time of day unless a test
// needs a game it can replay.
extern std::function<std::uint32_t()> ShuffleSeed;
// Where Save and Open ask for a file's name: the platform's file dialog,
// unless a test chooses the file itself. An empty name asks for nothing.
extern std::function<QString(QWidget *parent)> ChooseSaveFile;
extern std::function<QString(QWidget *parent)> ChooseOpenFile;

// Tag and HelpContext: integer properties every component may carry, 0 unless set.
int Tag(const QObject *component);
int HelpContext(const QObject *component);
