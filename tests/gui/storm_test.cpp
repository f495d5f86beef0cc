// Random event storms against the real window: every kind of input it takes,
// delivered at every point where its long operations let events through,
// with a model of what must hold once the window is at rest.
#include "window_fixture.h"

#include "boardtext.h"
#include "hintplanner.h"
#include "variant.h"

#include <QClipboard>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>

extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

constexpr int EventsPerBurst = 250;
constexpr int BurstsPerSeed = 8;
constexpr int AttemptsPerPass = 3;
// The seeds from here on play every kind of game besides the size
// buttons'; those below keep the storms they always had.
constexpr std::uint32_t FirstVariantSeed = 13;

class Storm : public QObject
{
public:
    Storm(TfmMain *window, std::uint32_t seed)
        : m_window(window)
        , m_rng(seed)
        , m_variants(seed >= FirstVariantSeed)
    {
        m_window->installEventFilter(this);
        // Files of its own in a folder of its own, and a clipboard that
        // holds only what this storm put there.
        EXPECT_TRUE(m_folder.isValid());
        writeFile("bad.quillamor", "quillamor-game 1\nid 3:1,2\n");
        // A board larger than any game's, under a name the seeds' lines
        // have always drawn.
        QByteArray sixteen = "quillamor-game 1\nid 16:1";
        for (int k = 2; k <= 256; ++k) {
            sixteen += "," + QByteArray::number(k);
        }
        writeFile("sixteen.quillamor", sixteen + "\nturns 0\nplayed 0\nmoves 0\nseconds 0\nsolved no\n");
        writeFile("plain", "a file, not a folder\n");
        QGuiApplication::clipboard()->clear();
        ChooseSaveFile = [this](QWidget *) {
            savedNow();
            return m_folder.filePath(QString::fromStdString(m_savePath));
        };
        ChooseOpenFile = [this](QWidget *) {
            // A put-off open finds what the folder holds when it runs, which
            // may be a turn before the window comes to rest.
            if (m_deferredOpen) {
                const auto kept = m_kept.find(*m_deferredOpen);
                m_deferredOpenFound = kept != m_kept.end() ? std::optional<Kept>(kept->second) : std::nullopt;
                m_deferredOpenAsked = true;
            }
            return m_folder.filePath(QString::fromStdString(m_openPath));
        };
    }

    // Delivers one burst of events, then lets every running operation finish.
    void burst()
    {
        m_sent = 0;
        m_draining = false;
        m_running = true;
        QCoreApplication::postEvent(this, new QEvent(TickEvent));
        m_loop.exec();
        m_running = false;
        QCoreApplication::removePostedEvents(this, TickEvent);
        resolveDeferred();
        mixState();
    }

    int sent() const { return m_sent; }
    long passes() const { return m_passes; }
    // Every event the storm chose and the state after every burst, folded
    // into one number: two runs of a seed agree only if they went alike.
    std::uint64_t fingerprint() const
    {
        std::uint64_t folded = m_fingerprint;
        for (int count :
             {counts.duringSetUp, counts.duringAnimation, counts.duringBox, counts.congratulations,
              counts.deferredGames, counts.deferredCloses, counts.closes, counts.clickTurns, counts.historyCommands,
              counts.hints, counts.copies, counts.pastes, counts.saves, counts.opens, counts.refusedFiles}) {
            MixInto(folded, std::uint64_t(count));
        }
        return folded;
    }

    // How often the storm reached the places where faults hide.
    struct Counts {
        int duringSetUp = 0, duringAnimation = 0, duringBox = 0;
        int congratulations = 0, deferredGames = 0, deferredCloses = 0, closes = 0;
        int clickTurns = 0, historyCommands = 0, hints = 0;
        int copies = 0, pastes = 0, saves = 0, opens = 0, refusedFiles = 0;
    } counts;
    int expectedMoves() const { return m_moves; }
    // The games of other kinds it asked for while none was being set up.
    int variantGames() const { return m_variantGames; }
    int expectedRedoable() const { return m_redoable; }

protected:
    // One tick at every pass of whichever event loop runs, at any depth of
    // nesting: the next tick is queued before this one acts, so a loop that
    // the action enters delivers it. Posted events, unlike timers, come in
    // an order that no clock decides.
    bool event(QEvent *event) override
    {
        if (event->type() != TickEvent) {
            return QObject::event(event);
        }
        if (m_running) {
            QCoreApplication::postEvent(this, new QEvent(TickEvent));
            ++m_passes;
            tick();
        }
        return true;
    }

    // The window may only disappear once no operation runs.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide && !m_window->isVisible()) {
            EXPECT_FALSE(StartingGame) << "closed during a set-up";
            EXPECT_FALSE(Rotating) << "closed during an animation";
        }
        return false;
    }

private:
    static constexpr QEvent::Type TickEvent = QEvent::Type(QEvent::User + 1);

    static void MixInto(std::uint64_t &fingerprint, std::uint64_t value)
    {
        for (int i = 0; i < 8; ++i) {
            fingerprint = (fingerprint ^ ((value >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
        }
    }

    void mix(std::uint64_t value) { MixInto(m_fingerprint, value); }

    // What the model expects the window to do with a command: a run that
    // took another road at any command differs here, even where the board
    // comes back to the same state later.
    bool decided(bool accepted)
    {
        mix(0xde00 + accepted);
        return accepted;
    }

    void mixState()
    {
        for (const auto &row : Game.Board) {
            for (std::int32_t v : row) {
                mix(std::uint64_t(v));
            }
        }
        if (m_variants) {
            mix(std::uint64_t(Game.Kind.Width * 16 + Game.Kind.Height));
            for (const auto &row : Game.Facing) {
                for (std::int8_t facing : row) {
                    mix(std::uint64_t(facing));
                }
            }
        }
        mix(std::uint64_t(Game.FramePos));
        mix(std::uint64_t(MoveCount));
        mix(std::uint64_t(ElapsedSeconds));
        mix(m_window->findChild<Shape *>("shpTop")->brushColor().rgb());
        mix(m_window->tmrTime->isActive() * 2 + m_window->tmrSuccess->isActive());
    }

    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    template <typename T> const T &pick(std::initializer_list<T> items)
    {
        return items.begin()[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(m_rng)];
    }

    static QMessageBox *openBox() { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }
    static bool busy() { return StartingGame || Rotating; }
    // A box lives on, hidden, until its own event loop has returned; only
    // then has the handler that opened it finished.
    bool atRest() const { return !busy() && !m_window->findChild<QMessageBox *>(); }

    void tick()
    {
        // A pass may bring a few events one after another, or none, so
        // that operations also get to run on between events.
        for (int attempt = 0; attempt < AttemptsPerPass; ++attempt) {
            // An earlier event of this pass may have ended an operation.
            settle();
            if (m_sent >= EventsPerBurst) {
                windDown();
                return;
            }
            // No one clicks or types into a closed window; what it left
            // open may still be answered.
            if (!m_window->isVisible() && !openBox()) {
                continue;
            }
            if (chance(0.3)) {
                oneEvent();
            }
        }
    }

    // Books what has happened since the last event; a window that the
    // program closed is brought back only here, once the close is confirmed.
    void settle()
    {
        // A new game begins by taking the old game's tiles away; an ordered
        // board is set up without a pause, so StartingGame is never seen.
        if (m_deferredSize && !m_tilesBeforeDeferral) {
            startedDeferredGame();
        }
        if (!busy()) {
            openedDeferred(false);
            checkStartedGame();
        }
        // A desktop gives the window the keyboard back once a box is gone,
        // before the next key. Asking the platform for it would not do: its
        // answer waits in a queue that the event loop reads at a moment the
        // machine's speed decides, and a box's own activation, still queued
        // when the box has closed, can arrive after it and take the keyboard
        // away again.
        if (!openBox() && m_window->isVisible() && QApplication::activeWindow() != m_window) {
            QApplication::setActiveWindow(m_window);
        }
        if (atRest()) {
            resolveDeferred();
            if (!m_window->isVisible() && m_sent < EventsPerBurst) {
                ADD_FAILURE() << "the window closed without being asked";
                m_sent = EventsPerBurst;
            }
        }
    }

    // Close whatever box is open so that every operation ends.
    void windDown()
    {
        if (QMessageBox *box = openBox()) {
            box->button(QMessageBox::Ok)->click();
        }
        if (!m_draining) {
            m_draining = true;
            m_loop.quit();
        }
    }

    void oneEvent()
    {
        ++m_sent;
        mix(m_passes);
        counts.duringSetUp += StartingGame;
        counts.duringAnimation += Rotating && !StartingGame;
        counts.duringBox += openBox() != nullptr;
        if (QMessageBox *box = openBox()) {
            whileBoxOpen(box);
        } else {
            anyEvent();
        }
    }

    // A modal box blocks the window's own input; timers still tick.
    void whileBoxOpen(QMessageBox *box)
    {
        if (box != m_lastBox) {
            m_lastBox = box;
            counts.congratulations += decided(box->text().startsWith("Bravo"));
        }
        switch (std::uniform_int_distribution<int>(0, 3)(m_rng)) {
        case 0:
            mix(3);
            box->button(QMessageBox::Ok)->click();
            break;
        case 1:
            timerTick();
            break;
        case 2:
            sendKey(box, pick({Qt::Key_Left, Qt::Key_Period, Qt::Key_A, Qt::Key_Escape, Qt::Key_H}), false, false);
            break;
        default:
            heldKeyInBox(box, pick({Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Period, Qt::Key_Right}));
            break;
        }
    }

    // Held for a moment: a key that closes the box on its press comes up in
    // the game's window, which must not act on a key it never saw go down.
    void heldKeyInBox(QMessageBox *box, Qt::Key key)
    {
        mix(std::uint64_t(key) * 8 + 5);
        const bool minimised = m_window->isMinimized();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(box->isVisible() ? static_cast<QWidget *>(box) : m_window, &release);
        EXPECT_TRUE(minimised || !m_window->isMinimized()) << "a key that closed a box minimised the game";
    }

    void anyEvent()
    {
        const int kind = std::uniform_int_distribution<int>(0, 99)(m_rng);
        if (kind < 49) {
            playerKey(pick({Qt::Key_Left,  Qt::Key_Right,   Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                            Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down,  Qt::Key_Comma,  Qt::Key_Period,
                            Qt::Key_Less,  Qt::Key_Greater, Qt::Key_Comma, Qt::Key_Period, Qt::Key_Escape,
                            Qt::Key_A,     Qt::Key_Return,  Qt::Key_Space, Qt::Key_Tab,    Qt::Key_F4}));
        } else if (kind < 50) {
            hintKey();
        } else if (kind < 56) {
            // Take back the last turn, as a player closing in on the solution does.
            playerKey(m_lastTurn == Qt::Key_Comma ? Qt::Key_Period : Qt::Key_Comma);
        } else if (kind < 64) {
            boardClick();
        } else if (kind < 69) {
            historyKey();
        } else if (kind < 72) {
            if (m_variants && chance(0.5)) {
                variantGame();
            } else {
                newGame(pick<const char *>({"sbtnEasy", "sbtnNormal", "sbtnHard"}));
            }
        } else if (kind < 75) {
            newGame("stTime");
        } else if (kind < 79) {
            mix(4);
            QTest::mouseClick(control("sbtnInfo"), Qt::LeftButton);
        } else if (kind < 88) {
            timerTick();
        } else if (kind < 90) {
            copy();
        } else if (kind < 92) {
            paste();
        } else if (kind < 94) {
            save();
        } else if (kind < 96) {
            open();
        } else {
            closeRequest();
        }
    }

    QWidget *control(const char *name) const { return m_window->findChild<QWidget *>(name); }

    void sendKey(QWidget *target, Qt::Key key, bool shift, bool autoRepeat)
    {
        mix(std::uint64_t(key) * 4 + shift * 2 + autoRepeat);
        QKeyEvent press(QEvent::KeyPress, key, shift ? Qt::ShiftModifier : Qt::NoModifier, QString(), autoRepeat);
        QKeyEvent release(QEvent::KeyRelease, key, shift ? Qt::ShiftModifier : Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }

    void playerKey(Qt::Key key)
    {
        const bool shift = chance(0.2);
        const bool autoRepeat = chance(0.1);
        const bool rotation
            = key == Qt::Key_Comma || key == Qt::Key_Period || key == Qt::Key_Less || key == Qt::Key_Greater;
        if (decided(rotation && !autoRepeat && !busy())) {
            playerTurn();
            m_lastTurn = key == Qt::Key_Comma || key == Qt::Key_Less ? Qt::Key_Comma : Qt::Key_Period;
        }
        sendKey(m_window, key, shift, autoRepeat);
        // Restore what Escape minimised, but never a window the program has
        // closed in the meantime: a deferred close may run at the end of
        // the rotation this key started, and a closed window keeps its
        // minimised state.
        if (m_window->isVisible() && m_window->isMinimized() && atRest()) {
            m_window->showNormal();
        }
    }

    // A game of size n asked for, which starts with the counts given: a
    // new game with none, an opened one with those it was saved with.
    void requestGame(int size, int moves = 0, int redoable = 0)
    {
        if (decided(!StartingGame && Rotating)) {
            // A close asked for earlier wins over the new game.
            if (decided(!m_closeRequested)) {
                counts.deferredGames += m_deferredSize == 0;
                m_deferredSize = size;
                m_deferredMoves = moves;
                m_deferredRedoable = redoable;
                m_deferredOpen.reset();
                m_tilesBeforeDeferral = m_window->findChild<Tile *>();
            }
        } else if (decided(!StartingGame)) {
            m_moves = moves;
            m_redoable = redoable;
            m_deferredSize = 0;
            m_deferredOpen.reset();
        }
    }

    void newGame(const char *sender)
    {
        const int size = HelpContext(control(sender)) ? HelpContext(control(sender)) : 3;
        requestGame(size);
        const bool accepted = decided(!busy());
        mix(std::uint64_t(size) + 16 * (std::string(sender) == "stTime"));
        if (std::string(sender) == "stTime") {
            QTest::mouseDClick(control(sender), Qt::LeftButton);
        } else {
            QTest::mouseClick(control(sender), Qt::LeftButton);
        }
        if (accepted && !m_closeRequested && m_window->isVisible()) {
            EXPECT_EQ(Game.BoardSize, size) << "a new game of size " << size << " did not start";
        }
    }

    // A preset from the New game menu, or a game of a few other kinds, as
    // the Custom dialog starts it.
    void variantGame()
    {
        std::vector<Variant> kinds = VariantPresets();
        for (const char *custom : {"4x3", "2x3o", "5x4b3r", "3x3m4", "7x5b2o"}) {
            kinds.push_back(*ParseVariant(custom).Kind);
        }
        const Variant v = kinds[std::uniform_int_distribution<std::size_t>(0, kinds.size() - 1)(m_rng)];
        requestGame(v.Width);
        const bool accepted = decided(!busy());
        mix(0x7a00 + std::uint64_t(v.Width * 100 + v.Height * 10 + v.Block));
        m_variantGames += accepted;
        m_window->StartVariant(v);
        if (accepted && !m_closeRequested && m_window->isVisible()) {
            EXPECT_EQ(Game.Kind, v) << "a new game of " << FormatVariant(v) << " did not start";
        }
    }

    void playerTurn()
    {
        ++m_moves;
        m_redoable = 0;
    }

    void writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(m_folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name.toStdString();
    }

    // The game's shortcuts reach the active window alone.
    bool takesShortcuts() const { return QApplication::activeWindow() == m_window; }

    void sendShortcut(Qt::Key key) { QTest::keyClick(m_window, key, Qt::ControlModifier); }

    void copy()
    {
        mix(8);
        if (decided(takesShortcuts() && !StartingGame)) {
            m_clipboardSize = Game.BoardSize;
            ++counts.copies;
        }
        sendShortcut(Qt::Key_C);
    }

    // Onto the clipboard goes what a player might have copied anywhere: a
    // game's ID, the picture Copy writes, a board too large for the
    // window, words; or it keeps what it holds.
    void paste()
    {
        const int what = std::uniform_int_distribution<int>(0, 4)(m_rng);
        mix(9 + 16 * std::uint64_t(what));
        if (what == 1 || what == 2) {
            BoardState board;
            ResetToOrder(board, std::uniform_int_distribution<int>(3, 5)(m_rng));
            LoadFromList(board, MakeRandomPermutation(board.BoardSize, std::uint32_t(m_rng())));
            const std::string text = what == 1 ? FormatBoardText(board) : FormatBoardPicture(board);
            QGuiApplication::clipboard()->setText(QString::fromStdString(text));
            m_clipboardSize = board.BoardSize;
        } else if (what == 3) {
            QString tooLarge = "10:1";
            for (int k = 2; k <= 100; ++k) {
                tooLarge += "," + QString::number(k);
            }
            QGuiApplication::clipboard()->setText(tooLarge);
            m_clipboardSize = 0;
        } else if (what == 4) {
            QGuiApplication::clipboard()->setText("not a board\n");
            m_clipboardSize = 0;
        }
        // The events that the new game's set-up lets through may copy or
        // paste again.
        const int size = m_clipboardSize;
        const bool accepted = decided(takesShortcuts() && size && !busy());
        if (decided(takesShortcuts() && size)) {
            requestGame(size);
            counts.pastes += !StartingGame;
        }
        sendShortcut(Qt::Key_V);
        if (accepted && !m_closeRequested && m_window->isVisible()) {
            EXPECT_EQ(Game.BoardSize, size) << "a pasted game did not start";
        }
    }

    // A file that keeps a game: its size and its counts.
    struct Kept {
        int size = 0, moves = 0, redoable = 0;
    };

    void save()
    {
        // The window asks for the name when the save is made, which may be
        // after the turn: only a save it takes may change that name.
        const char *path = pick<const char *>({"a.quillamor", "b.quillamor", "plain/c.quillamor"});
        mix(10 + 16 * std::uint64_t(path[0]));
        const bool taken = decided(takesShortcuts() && !StartingGame);
        if (taken) {
            m_savePath = path;
            ++counts.saves;
            // Put off, it is made once the turn is over; saves put off
            // during one turn are made once.
            m_saveOwed = m_saveOwed || Rotating;
        }
        // Made at once, even while one put off earlier still waits for a
        // box below to finish unwinding.
        m_savingNow = taken && !Rotating;
        sendShortcut(Qt::Key_S);
        EXPECT_FALSE(m_savingNow) << "a save at rest was not made at once";
        m_savingNow = false;
    }

    // The window asks for the file's name: the game as the model has it
    // now is what the file keeps. A folder that is a plain file takes no
    // save; the box says so.
    void savedNow()
    {
        if (m_savingNow) {
            m_savingNow = false;
        } else {
            EXPECT_TRUE(m_saveOwed) << "a save that nobody asked for";
            m_saveOwed = false;
        }
        EXPECT_FALSE(busy()) << "a save made during a set-up or a turn";
        if (m_savePath.find('/') == std::string::npos) {
            m_kept[m_savePath] = {Game.BoardSize, m_moves, m_redoable};
        } else {
            ++counts.refusedFiles;
        }
    }

    // An open put off during a turn has taken the game's tiles away once
    // it opened its file; at rest with the tiles still there, it refused.
    void openedDeferred(bool atRest)
    {
        if (!m_deferredOpen || (m_tilesBeforeDeferral && !atRest)) {
            return;
        }
        const auto now = m_kept.find(*m_deferredOpen);
        const std::optional<Kept> kept = m_deferredOpenAsked
            ? m_deferredOpenFound
            : (now != m_kept.end() ? std::optional<Kept>(now->second) : std::nullopt);
        if (!m_tilesBeforeDeferral) {
            EXPECT_TRUE(kept) << "a file that keeps no game opened";
            if (kept) {
                m_moves = kept->moves;
                m_redoable = kept->redoable;
                m_startedSize = kept->size;
            }
        } else {
            EXPECT_FALSE(kept) << "a deferred open never happened";
            ++counts.refusedFiles;
        }
        m_deferredOpen.reset();
        m_deferredOpenAsked = false;
    }

    void open()
    {
        // As with a save, the window asks for the name when it opens.
        const char *path = pick<const char *>(
            {"a.quillamor", "b.quillamor", "bad.quillamor", "sixteen.quillamor", "none.quillamor"});
        mix(11 + 16 * std::uint64_t(path[0]));
        const auto kept = m_kept.find(path);
        const bool good = kept != m_kept.end();
        const bool accepted = decided(takesShortcuts() && good && !busy());
        if (decided(takesShortcuts() && !StartingGame)) {
            m_openPath = path;
            ++counts.opens;
            if (decided(Rotating)) {
                // Put off, the open replaces what was put off before it;
                // what it finds is known once a save put off with it has
                // been made.
                if (!m_closeRequested) {
                    m_deferredSize = 0;
                    m_deferredOpen = m_openPath;
                    m_deferredOpenAsked = false;
                    m_tilesBeforeDeferral = m_window->findChild<Tile *>();
                }
            } else if (good) {
                requestGame(kept->second.size, kept->second.moves, kept->second.redoable);
            } else {
                // What was put off before it is dropped all the same.
                m_deferredSize = 0;
                m_deferredOpen.reset();
                ++counts.refusedFiles;
            }
        }
        sendShortcut(Qt::Key_O);
        if (accepted && !m_closeRequested && m_window->isVisible()) {
            EXPECT_EQ(Game.BoardSize, kept->second.size) << "an opened game did not start";
            EXPECT_EQ(MoveCount, kept->second.moves) << "an opened game did not start";
        }
    }

    // Anywhere on the board and a little beside it, with either button;
    // a click on the tiles turns a block unless an operation runs.
    void boardClick()
    {
        const int extent = (Game.BoardSize - 1) * 32 + 25;
        const int height = (Game.Kind.Height - 1) * 32 + 25;
        const QPoint at(BoardLeft - 6 + std::uniform_int_distribution<int>(0, extent + 11)(m_rng),
                        BoardTop - 6 + std::uniform_int_distribution<int>(0, height + 11)(m_rng));
        const Qt::MouseButton button = pick({Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
        mix(std::uint64_t(at.x()) << 16 | std::uint64_t(at.y()) << 4 | button);
        const QRect tiles(BoardLeft, BoardTop, extent, height);
        if (decided(tiles.contains(at) && button != Qt::MiddleButton && !busy())) {
            playerTurn();
            ++counts.clickTurns;
        }
        QTest::mouseClick(m_window, button, Qt::NoModifier, at);
    }

    // The history's shortcuts, which the active window alone receives.
    void historyKey()
    {
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {
            {Qt::Key_Z, Qt::ControlModifier},   {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Y, Qt::ControlModifier},   {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_R, Qt::ControlModifier},   {Qt::Key_Home, Qt::ControlModifier},
            {Qt::Key_End, Qt::ControlModifier},
        };
        const auto &k = keys[std::uniform_int_distribution<std::size_t>(0, std::size(keys) - 1)(m_rng)];
        mix(std::uint64_t(k.key) * 8 + 6);
        if (decided(!busy() && takesShortcuts())) {
            const int before = m_moves * 1000 + m_redoable;
            const bool undo = k.key == Qt::Key_Z && k.modifiers == Qt::ControlModifier;
            const bool redo = !undo && (k.key == Qt::Key_Y || k.key == Qt::Key_Z || k.key == Qt::Key_R);
            if (undo && m_moves > 0) {
                --m_moves;
                ++m_redoable;
            } else if (redo && m_redoable > 0) {
                ++m_moves;
                --m_redoable;
            } else if (k.key == Qt::Key_Home) {
                m_redoable += m_moves;
                m_moves = 0;
            } else if (k.key == Qt::Key_End) {
                m_moves += m_redoable;
                m_redoable = 0;
            }
            counts.historyCommands += decided(before != m_moves * 1000 + m_redoable);
        }
        QTest::keyClick(m_window, k.key, k.modifiers);
    }

    // A hint is a turn of the player's whenever a turn key would be one.
    // Its plan is let finish first, and news of it delivered at once, so
    // that the worker's speed decides nothing.
    void hintKey()
    {
        mix(7);
        HintPlanner *hints = m_window->findChild<HintPlanner *>("hints");
        hints->WaitUntilIdle();
        const bool autoRepeat = chance(0.1);
        // A kind whose solver finds no way yet gives no hint.
        bool planned = true;
        if (m_variants && !busy() && !IsSolved(Game)) {
            hints->PlanFrom(Game);
            hints->WaitUntilIdle();
            planned = hints->NextTurn(Game).has_value();
        }
        if (decided(!autoRepeat && !busy() && !IsSolved(Game) && planned)) {
            playerTurn();
            ++counts.hints;
        }
        sendKey(m_window, Qt::Key_H, false, autoRepeat);
        hints->WaitUntilIdle();
        QCoreApplication::sendPostedEvents(m_window, QEvent::MetaCall);
    }

    void timerTick()
    {
        mix(1);
        if (decided(chance(0.5) && m_window->tmrTime->isActive())) {
            m_window->tmrTimeTimer();
        } else if (decided(m_window->tmrSuccess->isActive())) {
            m_window->tmrSuccessTimer();
        }
    }

    void closeRequest()
    {
        mix(2);
        if (decided(busy())) {
            counts.deferredCloses += !m_closeRequested;
            m_closeRequested = true;
            m_deferredSize = 0;
            m_deferredOpen.reset();
            m_window->close();
            EXPECT_TRUE(m_window->isVisible()) << "closed in the middle of an operation";
            return;
        }
        ++counts.closes;
        m_window->close();
        EXPECT_FALSE(m_window->isVisible()) << "an idle window refused to close";
        reopen();
    }

    void reopen()
    {
        m_window->show();
        // Runs without the design's pauses; the interleavings are the same.
        WindowShown = false;
    }

    // A deferred game can only be what starts right after the rotation.
    void startedDeferredGame()
    {
        m_moves = m_deferredMoves;
        m_redoable = m_deferredRedoable;
        m_startedSize = m_deferredSize;
        m_deferredSize = 0;
    }

    // Whatever was put off must have happened once the window is at rest.
    void resolveDeferred()
    {
        if (m_closeRequested) {
            EXPECT_FALSE(m_window->isVisible()) << "a deferred close never happened";
            m_closeRequested = false;
            reopen();
        }
        if (m_deferredSize) {
            startedDeferredGame();
        }
        EXPECT_FALSE(m_saveOwed) << "a save put off never happened";
        m_saveOwed = false;
        openedDeferred(true);
        checkStartedGame();
    }

    // Once no operation runs, the deferred game has been played out; a box
    // left open below may still be on its way out, so this cannot wait for
    // the window to be at rest, or a later game would stand in its place.
    void checkStartedGame()
    {
        if (m_startedSize) {
            EXPECT_EQ(Game.BoardSize, m_startedSize) << "a deferred new game never started";
            m_startedSize = 0;
        }
    }

    TfmMain *m_window;
    std::mt19937 m_rng;
    bool m_variants;
    int m_variantGames = 0;
    QEventLoop m_loop;
    bool m_running = false;
    long m_passes = 0;
    std::uint64_t m_fingerprint = 0xcbf29ce484222325ULL;
    int m_sent = 0;
    bool m_draining = false;
    int m_moves = 0;
    int m_redoable = 0;
    int m_deferredSize = 0;
    int m_deferredMoves = 0;
    int m_deferredRedoable = 0;
    QPointer<Tile> m_tilesBeforeDeferral;
    QTemporaryDir m_folder;
    std::string m_savePath = "a.quillamor";
    std::string m_openPath = "a.quillamor";
    std::map<std::string, Kept> m_kept;
    bool m_saveOwed = false;
    bool m_savingNow = false;
    std::optional<std::string> m_deferredOpen;
    bool m_deferredOpenAsked = false;
    std::optional<Kept> m_deferredOpenFound;
    int m_clipboardSize = 0;
    int m_startedSize = 0;
    Qt::Key m_lastTurn = Qt::Key_Comma;
    bool m_closeRequested = false;
    QPointer<QMessageBox> m_lastBox;
};

// The seeds to run: QUILLAMOR_STORM_SEEDS holds numbers and ranges, such
// as "7" or "1-1000" or "3,9-12"; without it, a short fixed set.
std::vector<std::uint32_t> StormSeeds()
{
    const char *chosen = std::getenv("QUILLAMOR_STORM_SEEDS");
    std::vector<std::uint32_t> seeds;
    if (!chosen || !*chosen) {
        for (std::uint32_t seed = 1; seed <= 16; ++seed) {
            seeds.push_back(seed);
        }
        return seeds;
    }
    const std::string text(chosen);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(',', at);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string item = text.substr(at, end - at);
        const std::size_t dash = item.find('-');
        const unsigned long first = std::stoul(item.substr(0, dash));
        const unsigned long last = dash == std::string::npos ? first : std::stoul(item.substr(dash + 1));
        for (unsigned long seed = first; seed <= last; ++seed) {
            seeds.push_back(std::uint32_t(seed));
        }
        at = end + 1;
    }
    return seeds;
}

// One line that runs exactly this seed again, with the sanitizer settings
// of this run.
std::string ReplayCommand(std::uint32_t seed)
{
    std::string command = "QUILLAMOR_STORM_SEEDS=" + std::to_string(seed);
    for (const char *name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (const char *value = std::getenv(name)) {
            command += std::string(" ") + name + "='" + value + "'";
        }
    }
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return command + " " + (error ? std::string("storm_tests") : self.string());
}

// A sanitizer ends the process without returning to the test; it still
// says which seed to replay.
char ReplayLine[1024];

// The settings for one burst: the defaults first, then as the seed and the
// burst decide, drawn apart from the storm's own events.
GameSettings StormSettings(std::uint32_t seed, int burst)
{
    GameSettings settings;
    if (burst > 0) {
        const std::uint32_t bits = std::mt19937(seed * 8u + std::uint32_t(burst))();
        settings.Animations = bits & 1;
        settings.BlinkingBanner = bits & 2;
        settings.ClockRestsWhenHidden = bits & 4;
        settings.KeepGameOnClose = bits & 8;
    }
    return settings;
}
void PrintReplayLine()
{
    std::fputs(ReplayLine, stderr);
}

class WindowStorm : public WindowTest, public ::testing::WithParamInterface<std::uint32_t>
{
protected:
    QPointer<Tile> m_gameTiles;
    std::vector<std::vector<std::int32_t>> m_startBoard;

    // A seed decides the storm's events and the boards it plays alike.
    std::function<std::uint32_t()> shuffleSeeds() const override
    {
        return [games = std::mt19937(GetParam() ^ 0x9E3779B9u)]() mutable { return std::uint32_t(games()); };
    }

    void SetUp() override
    {
        WindowTest::SetUp();
        // The storm answers the boxes itself, at points its seed decides.
        boxes.stop();
        // It ticks the clock and the blinking itself too. The real timers,
        // silent as they are, would still come due by the wall clock, and
        // each one that does makes the event loop take another turn.
        window->tmrTime->setInterval(std::chrono::hours(24));
        window->tmrSuccess->setInterval(std::chrono::hours(24));
        std::snprintf(ReplayLine, sizeof ReplayLine, "replay this seed: %s\n", ReplayCommand(GetParam()).c_str());
        if (__sanitizer_set_death_callback) {
            __sanitizer_set_death_callback(PrintReplayLine);
        }
    }

    void TearDown() override
    {
        if (HasFailure()) {
            PrintReplayLine();
        }
        if (__sanitizer_set_death_callback) {
            __sanitizer_set_death_callback(nullptr);
        }
        WindowTest::TearDown();
    }

    // Every played turn taken back must lead to the board this game began
    // with, whatever undo, redo and start over did in between.
    void expectHistoryLeadsBackToTheStart()
    {
        BoardState start = Game;
        for (std::size_t k = History.Played(); k-- > 0;) {
            ApplyTurn(start, Reversed(History.Turns()[k]));
        }
        if (m_gameTiles != window->findChild<Tile *>()) {
            m_gameTiles = window->findChild<Tile *>();
            m_startBoard = start.Board;
        }
        EXPECT_EQ(start.Board, m_startBoard) << "the history does not lead back to where the game began";
        EXPECT_EQ(StartBoard.Board, m_startBoard) << "the game's start board is not where its history leads";
    }

    void expectAtRest(const Storm &storm)
    {
        EXPECT_FALSE(StartingGame);
        EXPECT_FALSE(Rotating);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(boardIsPermutation());
        EXPECT_EQ(MoveCount, storm.expectedMoves());
        EXPECT_EQ(int(History.Played()), storm.expectedMoves());
        EXPECT_EQ(int(History.Turns().size()), storm.expectedMoves() + storm.expectedRedoable());
        expectHistoryLeadsBackToTheStart();
        const int n = Game.BoardSize;
        // Blank captions only on an ordered board nobody has turned yet.
        const bool blank = tileAt(1) && tileAt(1)->text().isEmpty();
        EXPECT_EQ(tileCount(), Game.Kind.Width * Game.Kind.Height);
        if (blank) {
            EXPECT_EQ(n, 3);
            EXPECT_TRUE(IsSolved(Game));
            EXPECT_EQ(MoveCount, 0);
        }
        expectTilesAtRest(blank);
        EXPECT_EQ(window->findChild<QLabel *>("stMoves")->text(), QString("Moves :  %1").arg(MoveCount));
        EXPECT_TRUE(window->isVisible());
    }
};

} // namespace

TEST_P(WindowStorm, WindowSurvivesRandomEvents)
{
    show();
    WindowShown = false;
    Storm storm(window.get(), GetParam());
    int total = 0;
    for (int burst = 0; burst < BurstsPerSeed; ++burst) {
        ChangeSettings(StormSettings(GetParam(), burst));
        window->ApplySettings();
        storm.burst();
        total += storm.sent();
        SCOPED_TRACE(testing::Message() << "after burst " << burst);
        expectAtRest(storm);
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_EQ(total, EventsPerBurst * BurstsPerSeed);
    const Storm::Counts &c = storm.counts;
    // The seeds that play other kinds of game say how many they started.
    const std::string kinds = GetParam() >= FirstVariantSeed
        ? "; " + std::to_string(storm.variantGames()) + " games of other kinds"
        : std::string();
    std::printf("seed %u: %d events in %ld passes, %d during set-ups, %d during animations, %d with a box open; "
                "%d congratulations, %d deferred new games, %d deferred and %d direct closes; %d turns by click, "
                "%d undone or redone, %d hints; %d copies, %d pastes, %d saves, %d opens, %d files refused%s; "
                "fingerprint %016llx\n",
                GetParam(), total, storm.passes(), c.duringSetUp, c.duringAnimation, c.duringBox, c.congratulations,
                c.deferredGames, c.deferredCloses, c.closes, c.clickTurns, c.historyCommands, c.hints, c.copies,
                c.pastes, c.saves, c.opens, c.refusedFiles, kinds.c_str(),
                static_cast<unsigned long long>(storm.fingerprint()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, WindowStorm, ::testing::ValuesIn(StormSeeds()),
                         [](const ::testing::TestParamInfo<std::uint32_t> &info) {
                             return std::to_string(info.param);
                         });
