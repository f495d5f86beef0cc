#include "MainU.h"

#include "accessibility.h"
#include "animation.h"
#include "bestresults.h"
#include "boardmouse.h"
#include "clipboard.h"
#include "gamefiles.h"
#include "gamemenu.h"
#include "hintplanner.h"
#include "keptgame.h"
#include "keycodes.h"
#include "language.h"
#include "parfinder.h"
#include "settings.h"
#include "settingsdialog.h"
#include "shortcuts.h"
#include "storagenotice.h"
#include "tiles.h"
#include "variantlayout.h"
#include "windowlook.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <utility>

TfmMain *fmMain = nullptr;
BoardState Game;
BoardState StartBoard;
TurnHistory History;
int BoardLeft = 90;
int BoardTop = 90;
std::int32_t ElapsedSeconds = 0;
std::int32_t MoveCount = 0;
bool StartingGame = false;
bool Rotating = false;
bool WindowShown = false;
std::function<std::uint32_t()> ShuffleSeed = TimeOfDaySeed;
std::function<QString(QWidget *)> ChooseSaveFile = AskSaveFileName;
std::function<QString(QWidget *)> ChooseOpenFile = AskOpenFileName;

namespace {

// Shown on the last three lines of the information box.
const char *const AuthorName = "The Quillamor developers";
const char *const AuthorWebPage = "https://quillamor.example.org";
const char *const AuthorEmail = "quillamor@example.org";

} // namespace

int Tag(const QObject *component)
{
    return component->property("Tag").toInt();
}

int HelpContext(const QObject *component)
{
    return component ? component->property("HelpContext").toInt() : 0;
}

TfmMain::TfmMain(QWidget *parent)
    : QWidget(parent)
{
    fmMain = this;
    InstallAccessibility();
    SubstituteMissingFonts();
    setupUi(this);
    DressWindow(this);
    // Not in the form, whose picture Qt would read by guessing its format.
    sbtnInfo->setIcon(PngIcon({":/res/info.png"}));

    tmrTime = new QTimer(this);
    tmrTime->setObjectName("tmrTime");
    tmrTime->setInterval(1000);
    connect(tmrTime, &QTimer::timeout, this, &TfmMain::tmrTimeTimer);
    tmrTime->start();
    tmrSuccess = new QTimer(this);
    tmrSuccess->setObjectName("tmrSuccess");
    tmrSuccess->setInterval(1000);
    connect(tmrSuccess, &QTimer::timeout, this, &TfmMain::tmrSuccessTimer);

    Settings = LoadSettings();
    InstallShortcuts(this, {sbtnEasy, sbtnNormal, sbtnHard, sbtnInfo});
    m_hints = new HintPlanner(this);
    m_hints->setObjectName("hints");
    connect(m_hints, &HintPlanner::planReady, this, &TfmMain::HintPlanned);
    m_pars = new ParFinder;

    connect(sbtnInfo, &QToolButton::clicked, this, &TfmMain::sbtnInfoClick);
    for (QToolButton *button : {sbtnEasy, sbtnNormal, sbtnHard}) {
        connect(button, &QToolButton::clicked, this, [this, button] { sbtnEasyClick(button); });
    }
    connect(stTime, &StaticText::doubleClicked, this, [this] { sbtnEasyClick(stTime); });

    m_menu = new GameMenu(this);
    PlaceInDesktopCentre(this);
    setFocus();
    FormCreate();
}

TfmMain::~TfmMain()
{
    if (fmMain == this) {
        fmMain = nullptr;
    }
    delete m_pars;
}

void TfmMain::FormCreate()
{
    QGuiApplication::setApplicationDisplayName(windowTitle());
    Rotating = false;
    StartingGame = false;
    WindowShown = false;
    // A larger first game comes from its size button, as a click's would.
    QObject *const firstGameSenders[] = {this, sbtnNormal, sbtnHard};
    sbtnEasyClick(firstGameSenders[Settings.FirstGameSize - 3]);
    // The first game is set up before the window shows; what the solver
    // builds on first use waits for a game the player has asked for.
    m_planAhead = true;
}

void TfmMain::FormShow()
{
    WindowShown = true;
}

void TfmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        FormShow();
    }
}

void TfmMain::keyPressEvent(QKeyEvent *event)
{
    // Kept by the command's code: Shift let go first turns "<" into ",".
    // A key held down elsewhere and repeating here never went down here.
    if (!event->isAutoRepeat()) {
        m_keysDown.insert(WindowsKeyCode(event->key()));
    }
    // The desktop's keys for a context menu open it at once, as a menu
    // opens; the menu then has the keyboard, and the key's release with
    // it. X11 sends the Menu key as a context menu event too.
    const int key = WindowsKeyCode(event->key());
    if (!event->isAutoRepeat() && OpensMenu(key, event->modifiers())) {
        OpenMenu(mapToGlobal(shpFrame->geometry().center()));
        return;
    }
    QWidget::keyPressEvent(event);
}

// A held key acts once, when it is let go, and only if it went down here:
// the Escape that closes a message box on its press must not reach the
// game with its release and minimise it.
void TfmMain::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    const int key = WindowsKeyCode(event->key());
    if (event->isAutoRepeat() || !m_keysDown.remove(key)) {
        return;
    }
    FormKeyUp(this, key, event->modifiers());
}

// Keys pressed before a box took the keyboard are let go elsewhere.
void TfmMain::focusOutEvent(QFocusEvent *event)
{
    m_keysDown.clear();
    QWidget::focusOutEvent(event);
}

// Closing in the middle of a reveal, a tour or an animation would pull the
// tiles away from under it; the close waits until the operation is over.
void TfmMain::closeEvent(QCloseEvent *event)
{
    if (StartingGame || Rotating) {
        m_closeRequested = true;
        event->ignore();
        return;
    }
    if (Settings.KeepGameOnClose) {
        if (const QString reason = KeepGame(CurrentGame()); !reason.isEmpty()) {
            // The game would be lost: the player decides, and the close waits.
            if (!CloseWithoutKeeping(this, reason)) {
                event->ignore();
                return;
            }
        } else {
            SaveKeptGameCounts(CountsForRecords(m_conduct));
        }
    }
    event->accept();
}

// The menu opens anywhere but on the board, where a right click turns.
void TfmMain::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Mouse && NearBoard(GeometryOf(Game, BoardLeft, BoardTop), event->pos())) {
        return;
    }
    OpenMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                         : mapToGlobal(shpFrame->geometry().center()));
}

// A box in front of the window keeps the menu away, as it does every command.
void TfmMain::OpenMenu(QPoint globalPos)
{
    if (!QApplication::activeModalWidget() && !m_menu->isVisible()) {
        m_menu->popup(globalPos);
    }
}

void TfmMain::RunDeferredRequests()
{
    if (StartingGame || Rotating) {
        return;
    }
    if (m_menu && m_menu->isVisible()) {
        m_menu->Refresh();
    }
    // A save asked for during the turn keeps the game as the turn left
    // it, whatever was asked for after it.
    if (m_deferredSave) {
        m_deferredSave = false;
        actSaveExecute();
    }
    if (m_closeRequested) {
        m_closeRequested = false;
        m_deferredNewGame = nullptr;
        close();
        return;
    }
    if (m_deferredNewGame) {
        std::exchange(m_deferredNewGame, nullptr)();
    }
}

void TfmMain::FormKeyUp(QObject *Sender, int Key, Qt::KeyboardModifiers)
{
    const bool internal = qobject_cast<QToolButton *>(Sender) != nullptr;
    if (!internal && (StartingGame || Rotating)) {
        return;
    }
    switch (Key) {
    case KeyEscape:
        showMinimized();
        break;
    case KeyLeft:
        if (MoveFrameLeft(Game)) {
            shpFrame->move(shpFrame->x() - TilePitch, shpFrame->y());
        }
        break;
    case KeyUp:
        if (MoveFrameUp(Game)) {
            shpFrame->move(shpFrame->x(), shpFrame->y() - TilePitch);
        }
        break;
    case KeyRight:
        if (MoveFrameRight(Game)) {
            shpFrame->move(shpFrame->x() + TilePitch, shpFrame->y());
        }
        break;
    case KeyDown:
        if (MoveFrameDown(Game)) {
            shpFrame->move(shpFrame->x(), shpFrame->y() + TilePitch);
        }
        break;
    case KeyComma:
    case KeyPeriod:
        PlayTurn(Key, internal ? TurnKind::Internal : TurnKind::Player);
        break;
    case KeyH:
        if (!internal) {
            GiveHint();
        }
        break;
    default:
        break;
    }
    // The tour's moves go unsaid: the new game is told once it is set up.
    const bool frameMove = Key == KeyLeft || Key == KeyUp || Key == KeyRight || Key == KeyDown;
    if (frameMove && !internal) {
        Announce(this, FrameSentence(this, Game));
    }
}

// Every turn takes this road, whoever makes it: the rotation, the count,
// the animation and the solved check.
void TfmMain::PlayTurn(int key, TurnKind kind)
{
    // A turn the history cannot keep is not made: the game could not be
    // saved with it.
    if ((kind == TurnKind::Player || kind == TurnKind::Hint) && !History.CanRecord()) {
        ShowProblem(tr("The turn is not made: %1.").arg(TranslatedReason(FullHistoryReason())));
        return;
    }
    if (key == KeyComma) {
        RotateCounterClockwise(Game);
    } else {
        RotateClockwise(Game);
    }
    if (kind != TurnKind::Internal) {
        MoveCount += kind == TurnKind::Undo ? -1 : 1;
        ShowMoves();
    }
    if (kind == TurnKind::Player || kind == TurnKind::Hint) {
        History.Record({FrameRow(Game), FrameCol(Game), DirectionOfKey(key)});
    }
    m_hintAsked = false;
    // The board after the turn is known before its animation, which gives
    // the solver a head start on the hint a player may ask for next.
    if (kind != TurnKind::Internal) {
        PlanAhead();
    }
    Rotating = true;
    AnimateRotation(key);
    if (kind != TurnKind::Internal && !IsSolved(Game)) {
        switch (kind) {
        case TurnKind::Undo:
            Announce(this, UndoSentence(this, key, Game));
            break;
        case TurnKind::Redo:
            Announce(this, RedoSentence(this, key, Game));
            break;
        case TurnKind::Hint:
            Announce(this, HintSentence(this, key, Game));
            break;
        default:
            Announce(this, RotationSentence(this, key, Game));
            break;
        }
    }
    CheckSolved();
    RunDeferredRequests();
}

// The next hint is worked out while the player thinks.
void TfmMain::PlanAhead()
{
    if (m_planAhead && !IsSolved(Game)) {
        m_hints->PlanFrom(Game);
    }
}

// The next turn of a solution from the board as it stands, played as the
// player's own. Should its plan still be on the way, it plays on arrival,
// unless the board has changed or the window is busy by then.
void TfmMain::GiveHint()
{
    if (!HintAccepted()) {
        SayRefused(AlreadySolvedSentence());
        return;
    }
    const std::optional<Turn> turn = m_hints->NextTurn(Game);
    if (!turn && m_hints->FoundNoWay(Game)) {
        m_hintAsked = false;
        ShowProblem(tr("No hint for this board: the solver finds no way to order it."));
        return;
    }
    if (!turn) {
        m_hintAsked = true;
        m_hints->PlanFrom(Game, HintPlanner::Notify::WhenReady);
        return;
    }
    // A hint that the full history refuses is no hint taken.
    if (History.CanRecord()) {
        m_conduct.HintTaken = true;
    }
    PlaceFrameOn(*turn);
    PlayTurn(KeyCodeOf(turn->Dir), TurnKind::Hint);
}

void TfmMain::HintPlanned()
{
    if (!m_hintAsked || QApplication::activeModalWidget()) {
        return;
    }
    if (m_hints->NextTurn(Game) || m_hints->FoundNoWay(Game)) {
        GiveHint();
    }
}

void TfmMain::ShowFrame()
{
    shpFrame->move(BoardLeft - 4 + TilePitch * FrameCol(Game), BoardTop - 4 + TilePitch * FrameRow(Game));
}

void TfmMain::PlaceFrameOn(const Turn &turn)
{
    PlaceFrame(Game, turn.Row, turn.Col);
    ShowFrame();
}

void TfmMain::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    FormMouseDown(this, event->button(), event->modifiers(), at.x(), at.y());
}

// A click moves the frame to the nearest block and turns it there, as the
// arrow keys and the turn keys would.
void TfmMain::FormMouseDown(QObject *, Qt::MouseButton Button, Qt::KeyboardModifiers, int X, int Y)
{
    const std::optional<Turn> turn = TurnAtClick(GeometryOf(Game, BoardLeft, BoardTop), QPoint(X, Y), Button);
    if (!turn || StartingGame || Rotating) {
        return;
    }
    PlaceFrameOn(*turn);
    PlayTurn(KeyCodeOf(turn->Dir), TurnKind::Player);
}

void TfmMain::actUndoExecute()
{
    if (!UndoAccepted()) {
        SayRefused(NothingToUndoSentence());
        return;
    }
    const Turn turn = *History.Undo();
    m_conduct.UndoneToStart = m_conduct.UndoneToStart || !History.CanUndo();
    PlaceFrameOn(turn);
    PlayTurn(KeyCodeOf(Reversed(turn).Dir), TurnKind::Undo);
}

void TfmMain::actRedoExecute()
{
    if (!RedoAccepted()) {
        SayRefused(NothingToRedoSentence());
        return;
    }
    const Turn turn = *History.Redo();
    PlaceFrameOn(turn);
    PlayTurn(KeyCodeOf(turn.Dir), TurnKind::Redo);
}

// Back to where play began at once; the clock keeps counting the game.
void TfmMain::actStartOverExecute()
{
    if (!UndoAccepted()) {
        SayRefused(NothingToUndoSentence());
        return;
    }
    m_conduct.UndoneToStart = true;
    while (const std::optional<Turn> turn = History.Undo()) {
        ApplyTurn(Game, Reversed(*turn));
    }
    PlaceFrame(Game, 0, 0);
    ShowFrame();
    MoveCount = 0;
    ShowMoves();
    RewriteTiles(this, Game);
    Announce(this, StartOverSentence(this, Game));
    m_hintAsked = false;
    PlanAhead();
}

// Every taken-back turn made again at once, and one solved check for all.
void TfmMain::actForwardToEndExecute()
{
    if (!RedoAccepted()) {
        SayRefused(NothingToRedoSentence());
        return;
    }
    Turn last;
    while (const std::optional<Turn> turn = History.Redo()) {
        ApplyTurn(Game, *turn);
        last = *turn;
    }
    PlaceFrameOn(last);
    MoveCount = std::int32_t(History.Played());
    ShowMoves();
    RewriteTiles(this, Game);
    if (!IsSolved(Game)) {
        Announce(this, ForwardToEndSentence(this, MoveCount, Game));
    }
    m_hintAsked = false;
    PlanAhead();
    CheckSolved();
}

void TfmMain::AnimateRotation(int direction)
{
    if (Settings.Animations) {
        AnimStep1(direction);
        AnimStep2(direction);
        AnimStep3(direction);
        AnimStep4(direction);
    }
    RewriteTiles(this, Game);
    Rotating = false;
}

void TfmMain::AnimStep1(int direction)
{
    AnimStep(1, direction);
}

void TfmMain::AnimStep2(int direction)
{
    AnimStep(2, direction);
}

void TfmMain::AnimStep3(int direction)
{
    AnimStep(3, direction);
}

void TfmMain::AnimStep4(int direction)
{
    AnimStep(4, direction);
}

void TfmMain::AnimStep(int step, int direction)
{
    MoveFrameTiles(this, Game, step, direction);
    if (step < 4) {
        QApplication::processEvents();
        if (WindowShown) {
            QThread::msleep(AnimationPauseMs);
        }
    }
}

void TfmMain::ShowMoves()
{
    stMoves->setText(tr("Moves :  %1").arg(MoveCount));
}

void TfmMain::ShowTime()
{
    stTime->setText(tr("Time :  %1 sec").arg(ElapsedSeconds));
}

void TfmMain::tmrTimeTimer()
{
    // A resting clock keeps its second, to go on from it once the window is back.
    if (Settings.ClockRestsWhenHidden && (isMinimized() || !isVisible())) {
        return;
    }
    ElapsedSeconds = NextSecond(ElapsedSeconds);
    ShowTime();
}

void TfmMain::tmrSuccessTimer()
{
    if (!Settings.BlinkingBanner) {
        shpTop->setBrushColor(BannerColor);
        return;
    }
    shpTop->setBrushColor(shpTop->brushColor() == WindowColor ? BannerColor : WindowColor);
}

void TfmMain::CheckSolved()
{
    if (!IsSolved(Game)) {
        return;
    }
    tmrTime->stop();
    // A variant game's par, when its search has proven it by now.
    const std::optional<int> par = ButtonGame(Game.Kind) ? std::nullopt : m_pars->KnownFor(StartBoard);
    // Already blinking after an earlier solution: keep the rhythm, and
    // book the game once.
    BookedGame booked;
    if (!tmrSuccess->isActive()) {
        tmrSuccess->start();
        booked = RecordSolvedGame(this, Game.Kind, m_conduct, MoveCount, ElapsedSeconds, par);
    }
    QString said = SolvedSentence(MoveCount);
    if (par) {
        said += u' ' + ParSentence(*par);
    }
    if (!booked.Sentence.isEmpty()) {
        said += u' ' + booked.Sentence;
    }
    Announce(this, said);
    ShowMessage(CongratulationText());
    if (!booked.NotWritten.isEmpty()) {
        TellResultsNotKept(this, booked.NotWritten);
    }
}

void TfmMain::sbtnInfoClick()
{
    ShowMessage(InformationText());
}

void TfmMain::actBestResultsExecute()
{
    BestResultsDialog dialog(this);
    dialog.exec();
}

void TfmMain::actSettingsExecute()
{
    SettingsDialog dialog(this);
    connect(&dialog, &SettingsDialog::changed, this, &TfmMain::ApplySettings);
    dialog.exec();
}

void TfmMain::ApplySettings()
{
    if (!Settings.BlinkingBanner) {
        shpTop->setBrushColor(BannerColor);
    }
}

void TfmMain::ResumeKeptGame()
{
    const KeptGame kept = TakeKeptGame();
    if (kept.Game) {
        OpenGame(*kept.Game, QFileInfo(KeptGamePath()).fileName());
        // The player's own shuffled game, only put away for a while.
        if (KeptGameCounts()) {
            m_conduct = {GameOrigin::Shuffled};
        }
    } else if (!kept.Problem.isEmpty()) {
        // Said once the window is up, over the new game.
        QTimer::singleShot(0, this, [this, problem = kept.Problem] { ShowProblem(problem); });
    }
}

// Why a command of the player's did nothing; one refused while a set-up or
// a turn is on its way says nothing, as the player hears that through.
void TfmMain::SayRefused(const QString &why)
{
    if (!StartingGame && !Rotating) {
        Announce(this, why);
    }
}

bool TfmMain::NewGameAccepted() const
{
    return !StartingGame;
}

bool TfmMain::UndoAccepted() const
{
    return !StartingGame && !Rotating && History.CanUndo();
}

bool TfmMain::RedoAccepted() const
{
    return !StartingGame && !Rotating && History.CanRedo();
}

bool TfmMain::HintAccepted() const
{
    return !StartingGame && !Rotating && !IsSolved(Game);
}

// Until the set-up is over the board is not yet the game's.
bool TfmMain::GameCommandAccepted() const
{
    return !StartingGame;
}

bool TfmMain::PasteAccepted() const
{
    return GameCommandAccepted() && PastedBoard();
}

void TfmMain::ShowProblem(const QString &text)
{
    ShowWarning(this, text);
}

void TfmMain::ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, windowTitle(), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString TfmMain::CongratulationText()
{
    //: The player has just solved the board: a cheeky pat on the back, in two lines.
    return tr("Bravo we lame !!!\nAe vij si rezultata i se pohvali... ;-)").replace(u'\n', QStringLiteral("\r\n"));
}

QString TfmMain::InformationText()
{
    //: The rules, in the box the information button opens. Break the lines
    //: where they read well; a line that starts a paragraph starts with a space.
    const QString rules = tr(" Use the arrows to move the\n"
                             "selection frame and \"<\" or \">\" key to\n"
                             "rotate the numbers in that frame.\n"
                             "\n"
                             " Your goal is to make a correct number\n"
                             "line: 1, 2, 3, ...");
    QStringList lines = {QStringLiteral("Quillamor - v1.1"), QString()};
    lines += rules.split(u'\n');
    lines += {
        QString(),
        tr("Programmer: ") + QLatin1String(AuthorName),
        tr("Web page: ") + QLatin1String(AuthorWebPage),
        tr("E-mail: ") + QLatin1String(AuthorEmail),
    };
    return lines.join(QStringLiteral("\r\n"));
}
