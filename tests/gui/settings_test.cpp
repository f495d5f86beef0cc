// The settings and the best results: each setting's effect on the window,
// what survives a restart, and files that cannot be read.
#include "window_fixture.h"

#include "bestresults.h"
#include "hintplanner.h"
#include "settingsdialog.h"
#include "solver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>

#include <sys/stat.h>

namespace {

// A fixed board lets two runs of the same commands be compared turn by turn.
const BoardText Reversed3 {3, {9, 8, 7, 6, 5, 4, 3, 2, 1}};
const QDate Day(2026, 12, 19);

// Adds to the window fixture what a restart needs: closing and rebuilding the window, reading and
// writing its files, and making those files impossible to write. Settings, Today and the game are
// globals, so a test can compare them across a restart, and TearDown() has to put the first two
// back.
class SettingsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A fixed day makes the dates stored with the best results predictable.
        Today = [] { return Day; };
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        // Both globals outlive the test; left as they are, the fixed day and the changed settings
        // would reach the next one.
        Today = [] { return QDate::currentDate(); };
        Settings = GameSettings();
    }

    // Closes the window as Ctrl+Q does and starts the program's window
    // anew, as the next start would.
    void restart()
    {
        // Closing comes first because that is when the game is kept, if the settings ask for it.
        // Tests that must not have their files touched by a close call startAnew() alone.
        window->close();
        startAnew();
    }

    // The next start, after a window that went without closing.
    void startAnew()
    {
        // The old window has to be gone before the new one is built. Assigning the new one
        // directly would construct it while the old one still existed.
        window.reset();
        window = std::make_unique<TfmMain>();
        // With their signals blocked the timers still report isActive() but no longer tick by
        // themselves. Tests call tmrTimeTimer() and tmrSuccessTimer() instead, so the seconds
        // counted don't depend on the speed of the machine.
        window->tmrTime->blockSignals(true);
        window->tmrSuccess->blockSignals(true);
        // Settings holds what the new window has just read from the file, not what the test last
        // set, unless that was written.
        if (Settings.KeepGameOnClose) {
            window->ResumeKeptGame();
        }
    }

    // Edits a copy, makes it the current settings and lets the open window follow. A plain
    // function pointer takes just lambdas without captures, so tests that loop over values do
    // these steps themselves.
    void change(void (*edit)(GameSettings &))
    {
        GameSettings next = Settings;
        edit(next);
        ChangeSettings(next);
        window->ApplySettings();
    }

    // Waits for the worker and then delivers its news through the event loop. Without this, an H
    // pressed early would be put off until the plan arrived, and the checks after it would run too
    // soon.
    void settleHints()
    {
        window->findChild<HintPlanner *>("hints")->WaitUntilIdle();
        QCoreApplication::processEvents();
    }

    // The player's own turns that solve the board, made with the mouse.
    void solveByHand()
    {
        // The solution is worked out once, from the board before the first click, and its turns
        // are then made in order while Game changes underneath.
        for (const Turn &turn : Solve(Game)) {
            clickBlock(turn.Row, turn.Col, turn.Dir == Direction::CounterClockwise ? Qt::LeftButton : Qt::RightButton);
        }
        // A failed ASSERT leaves this helper but not the test that called it, which goes on to its
        // own checks.
        ASSERT_TRUE(IsSolved(Game));
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        // The text for a file that cannot be opened differs from the empty array of an empty file,
        // so tests can tell the two apart.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // A plain file where the folder of the file at path must be: nothing
    // can be kept there, by root neither, whose writes pass permission bits.
    static void blockFolderOf(const QString &path)
    {
        const QString folder = QFileInfo(path).absolutePath();
        // The folder has to go before a file can take its name, and everything else kept in it
        // goes too. Call this after any file the test still needs has been read.
        QDir(folder).removeRecursively();
        write(folder, "not a folder\n");
    }
    static void unblockFolderOf(const QString &path)
    {
        const QString folder = QFileInfo(path).absolutePath();
        // Removes the file standing in for the folder and makes the folder again, empty, so that
        // later tests can write there.
        QFile::remove(folder);
        QDir().mkpath(folder);
    }

    static void makePipe(const QString &path)
    {
        // mkfifo fails when the name is taken, so a file left there is removed first; the folder
        // must exist as well.
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).absolutePath());
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    // The cells of one row of the table Ctrl+B shows.
    QStringList bestResultsRow(int row)
    {
        QStringList cells;
        // The shortcut does not return while the dialog is open, so the watcher is set beforehand.
        // It waits until the dialog is the active modal widget, copies the row and closes it. If
        // the dialog does not appear, the returned list is empty, which the size checks in the
        // tests catch.
        WhenIdleUntil(window.get(), [&cells, row] {
            auto *dialog = qobject_cast<BestResultsDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                return false;
            }
            auto *table = dialog->findChild<QTableWidget *>("tblBestResults");
            for (int column = 0; column < table->columnCount(); ++column) {
                cells << table->item(row, column)->text();
            }
            dialog->reject();
            return true;
        });
        shortcut(Qt::Key_B);
        return cells;
    }

    // Changes the settings as the player does, in the dialog Ctrl+, opens.
    void clickInSettings(std::vector<const char *> names)
    {
        WhenIdleUntil(window.get(), [names] {
            auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                return false;
            }
            for (const char *name : names) {
                // A click flips the box, so naming one turns its present value round:
                // chkAnimations goes from true to false on default settings.
                dialog->findChild<QCheckBox *>(name)->click();
            }
            // Closing by reject() does not take the changes back; they are in force from the click
            // on.
            dialog->reject();
            return true;
        });
        shortcut(Qt::Key_Comma);
    }
};

// What one run of a few commands shows: the counts, sentences and board
// after each, and the boxes.
struct PlayedRun {
    std::vector<QString> sentences;
    std::vector<std::int32_t> moves;
    std::vector<std::vector<std::vector<std::int32_t>>> boards;
    int animationSteps = 0;
    std::vector<QString> boxTexts;
};

} // namespace

// With animations off every turn completes at once, and says and counts
// exactly what an animated one does.
TEST_F(SettingsTest, AnimationsOffCompleteEveryTurnAtOnceWithTheSameResults)
{
    show();
    // Plays the same commands from the same board each time it is called, so two runs under
    // different settings can differ just by what the setting does.
    const auto play = [this] {
        PlayedRun run;
        window->StartGameFrom(Reversed3);
        settleHints();
        // Rotating seen from the event loop is a step shown on screen.
        auto *watch = new QTimer(window.get());
        watch->setInterval(0);
        // With an interval of 0 the timer fires whenever the event loop runs, and each firing that
        // finds Rotating true adds 1. A turn completed without returning to the event loop adds
        // nothing.
        QObject::connect(watch, &QTimer::timeout, [&run] { run.animationSteps += Rotating; });
        watch->start();
        const auto note = [&] {
            run.sentences.push_back(LastSentence(window.get()));
            run.moves.push_back(MoveCount);
            run.boards.push_back(Game.Board);
            expectTilesAtRest();
        };
        pressKey(Qt::Key_Comma);
        note();
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Period);
        note();
        shortcut(Qt::Key_Z);
        note();
        shortcut(Qt::Key_Y);
        note();
        // The plan for the present board must have arrived, or the hint would come later than the
        // note taken after it.
        settleHints();
        pressKey(Qt::Key_H);
        note();
        // The ordered board, solved in two: the solved check and its box.
        QTest::mouseDClick(control("stTime"), Qt::LeftButton);
        pressKey(Qt::Key_Period);
        pressKey(Qt::Key_Comma);
        note();
        // The watcher's lambda holds a reference to run, a local of this call, so it has to go
        // before run is returned.
        delete watch;
        for (const SeenBox &box : boxes.seen) {
            run.boxTexts.push_back(box.text);
        }
        // Emptied so that the second run collects its own boxes and not those of the first as
        // well.
        boxes.seen.clear();
        return run;
    };
    const PlayedRun animated = play();
    change([](GameSettings &s) { s.Animations = false; });
    const PlayedRun atOnce = play();

    // Shows that the watcher does see animated turns; without this, the 0 of the second run would
    // prove nothing.
    EXPECT_GT(animated.animationSteps, 0);
    EXPECT_EQ(atOnce.animationSteps, 0);
    EXPECT_EQ(atOnce.sentences, animated.sentences);
    EXPECT_EQ(atOnce.moves, animated.moves);
    EXPECT_EQ(atOnce.boards, animated.boards);
    EXPECT_EQ(atOnce.boxTexts, animated.boxTexts);
    EXPECT_EQ(atOnce.boxTexts, std::vector<QString>({TfmMain::CongratulationText()}));

    // The tour of a new game shows no steps either.
    bool tourStepSeen = false;
    WhenIdleUntil(window.get(), [&] {
        tourStepSeen = tourStepSeen || (StartingGame && Rotating);
        return !StartingGame && MoveCount == 0 && tourStepSeen;
    });
    click("sbtnNormal");
    EXPECT_FALSE(tourStepSeen);
    expectFreshGame(4);
}

TEST_F(SettingsTest, BannerStaysOneColourWhenBlinkingIsOff)
{
    show();
    auto *banner = control<Shape>("shpTop");
    // Read before the board is solved, while the banner has its resting colour.
    const QColor steady = banner->brushColor();
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Comma);
    ASSERT_TRUE(window->tmrSuccess->isActive());
    // One tick by hand is one blink, which must leave the resting colour for the checks that
    // follow to mean anything.
    window->tmrSuccessTimer();
    ASSERT_NE(banner->brushColor(), steady) << "blinking by default";

    // Turned off while it blinks: steady at once, and at every tick after.
    change([](GameSettings &s) { s.BlinkingBanner = false; });
    EXPECT_EQ(banner->brushColor(), steady);
    // Checked after every tick: a banner still alternating between two colours would show the
    // steady one at every second tick, and a single look could miss it.
    for (int tick = 0; tick < 3; ++tick) {
        window->tmrSuccessTimer();
        EXPECT_EQ(banner->brushColor(), steady);
    }
    EXPECT_TRUE(window->tmrSuccess->isActive()) << "still solved, as a saved game says";
}

TEST_F(SettingsTest, ClockRestsWhileMinimisedOrHiddenOnlyWhenAsked)
{
    const struct {
        bool rests;
        const char *away;
        // Each case ticks four times: once before the window goes away, twice while it is away and
        // once after it is back. A clock that counts on reaches 4, one that rests reaches 1 + 1 =
        // 2.
        std::int32_t secondsAfter;
    } cases[] = {
        {false, "minimised", 4},
        {false, "hidden", 4},
        {true, "minimised", 2},
        {true, "hidden", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.rests ? "resting, " : "counting, ") << c.away);
        GameSettings next = Settings;
        next.ClockRestsWhenHidden = c.rests;
        ChangeSettings(next);
        // A new game sets the seconds back to 0, so the cases don't add up.
        click("sbtnEasy");
        show();
        window->tmrTimeTimer();
        std::string away = c.away;
        if (away == "minimised") {
            window->showMinimized();
        } else {
            window->hide();
        }
        window->tmrTimeTimer();
        window->tmrTimeTimer();
        window->showNormal();
        // The last tick should count in every case, so the window must really be back on screen
        // before it comes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->tmrTimeTimer();
        EXPECT_EQ(ElapsedSeconds, c.secondsAfter);
        EXPECT_EQ(control<QLabel>("stTime")->text(), QString("Time :  %1 sec").arg(c.secondsAfter));
    }
}

TEST_F(SettingsTest, FirstGameHasTheSizeChosen)
{
    // The default size 3 comes last, after 5, so it too has to be stored and read back rather than
    // found by chance.
    for (int n : {4, 5, 3}) {
        SCOPED_TRACE(n);
        GameSettings next = Settings;
        next.FirstGameSize = n;
        ChangeSettings(next);
        restart();
        expectFreshGame(n);
    }
}

TEST_F(SettingsTest, KeptGameComesBackAtTheNextStartWithItsWholeHistory)
{
    const auto play = [this] {
        show();
        for (Qt::Key key : {Qt::Key_Comma, Qt::Key_Right, Qt::Key_Period, Qt::Key_Down, Qt::Key_Comma}) {
            pressKey(key);
        }
        // Three turns were made with two frame moves between them, and the last is taken back.
        // That leaves 2 in force and 1 to redo, a history in which both parts have to survive the
        // restart.
        shortcut(Qt::Key_Z);
        window->tmrTimeTimer();
        window->tmrTimeTimer();
    };
    // Off by default: nothing is kept, and the next start shuffles anew.
    play();
    restart();
    EXPECT_FALSE(QFileInfo::exists(KeptGamePath()));
    expectFreshGame(3);

    change([](GameSettings &s) { s.KeepGameOnClose = true; });
    play();
    // Copies are taken because the restart replaces the globals they come from.
    const BoardState board = Game;
    const BoardState start = StartBoard;
    const TurnHistory history = History;
    restart();
    ASSERT_TRUE(QFileInfo::exists(KeptGamePath()));
    EXPECT_EQ(Game.Board, board.Board);
    EXPECT_EQ(StartBoard.Board, start.Board);
    EXPECT_EQ(History.Turns(), history.Turns());
    EXPECT_EQ(History.Played(), 2u);
    EXPECT_EQ(MoveCount, 2);
    EXPECT_EQ(ElapsedSeconds, 2);
    EXPECT_TRUE(LastSentence(window.get()).startsWith("Opened kept-game.quillamor"));
    show();
    shortcut(Qt::Key_Y);
    EXPECT_EQ(MoveCount, 3) << "the turn taken back can be made again";
}

// A kept game goes on counting for the best results as it did before.
TEST_F(SettingsTest, KeptGameSetsARecordOnlyIfItCouldBeforeTheClose)
{
    change([](GameSettings &s) { s.KeepGameOnClose = true; });
    // The game with a hint comes first, while no result is stored, so Solved must still be 0 after
    // it. The game without one then raises it to 1.
    for (bool hint : {true, false}) {
        SCOPED_TRACE(hint ? "with a hint before the close" : "the player's own turns");
        click("sbtnEasy");
        show();
        if (hint) {
            settleHints();
            pressKey(Qt::Key_H);
        } else {
            pressKey(Qt::Key_Comma);
        }
        ASSERT_EQ(MoveCount, 1);
        restart();
        ASSERT_EQ(MoveCount, 1) << "the kept game came back";
        show();
        solveByHand();
        EXPECT_EQ(LastSentence(window.get()).contains("New best"), !hint);
        EXPECT_EQ(LoadBestResults()[0].Solved, hint ? 0 : 1);
    }
}

TEST_F(SettingsTest, UnreadableKeptGameIsSetAsideAndANewGameStarts)
{
    change([](GameSettings &s) { s.KeepGameOnClose = true; });
    // The second round finds the name used by the first already taken and must choose the one with
    // -2, so that the file set aside earlier is not overwritten.
    for (int k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        // The board text names size 3 but lists two tiles instead of nine, so the game cannot be
        // read.
        write(KeptGamePath(), "quillamor-game 1\nid 3:1,2\n");
        boxes.seen.clear();
        // The window is dropped without closing, since a close with this setting on would write a
        // good game over the bad file.
        window.reset();
        window = std::make_unique<TfmMain>();
        window->ResumeKeptGame();
        // Runs the event loop for a moment, so that a warning shown after the start has time to
        // come.
        QTest::qWait(20);
        expectFreshGame(3);
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
        EXPECT_FALSE(boxes.seen[0].text.contains('\n'));
        const QString aside = k == 1 ? "kept-game.unreadable.quillamor" : "kept-game.unreadable-2.quillamor";
        EXPECT_TRUE(boxes.seen[0].text.startsWith("The kept game cannot be read ("));
        EXPECT_TRUE(boxes.seen[0].text.contains(aside)) << boxes.seen[0].text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(KeptGamePath()));
        EXPECT_EQ(contents(QFileInfo(KeptGamePath()).absolutePath() + "/" + aside), "quillamor-game 1\nid 3:1,2\n");
    }
}

// The game the window would keep at closing cannot be kept: a box says so
// and why, and the close waits for the player's answer, which may be to
// go back to the game.
TEST_F(SettingsTest, ClosingAsksWhenTheGameCannotBeKept)
{
    change([](GameSettings &s) { s.KeepGameOnClose = true; });
    show();
    pressKey(Qt::Key_Comma);
    blockFolderOf(KeptGamePath());
    window->close();
    ASSERT_EQ(boxes.seen.size(), 1u);
    // Copied, because a second box is added to boxes.seen further down.
    const SeenBox box = boxes.seen[0];
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.title, window->windowTitle());
    EXPECT_TRUE(box.text.startsWith("The game cannot be kept for the next start: cannot make the folder "))
        << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith(". Close anyway and lose it, or go back to the game?")) << box.text.toStdString();
    EXPECT_EQ(box.buttonCount, 2);
    EXPECT_TRUE(window->isVisible()) << "the box's Escape goes back to the game";
    EXPECT_EQ(MoveCount, 1);

    // Answers the next box with its other button, found by its text, so that the second close goes
    // through and loses the game.
    boxes.onBox = [](QMessageBox *open) {
        for (QAbstractButton *button : open->buttons()) {
            if (button->text() == "Close anyway") {
                button->click();
            }
        }
    };
    window->close();
    EXPECT_EQ(boxes.seen.size(), 2u);
    EXPECT_FALSE(window->isVisible());
    unblockFolderOf(KeptGamePath());
}

// Results the file will not take are the run's all the same: the table
// shows them, the next solved game counts on from them, and the player is
// told once that they will not last.
TEST_F(SettingsTest, ResultsThatCannotBeKeptShowForTheRunAndAreToldOnce)
{
    show();
    // Blocked before the game is solved, so the first attempt to write a result already fails.
    blockFolderOf(BestResultsFileName());
    solveByHand();
    const std::int32_t moves = MoveCount;
    EXPECT_TRUE(LastSentence(window.get()).contains("New best results for 3 by 3"));
    // The congratulation comes first and the warning about the file second.
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_EQ(boxes.seen[0].text, TfmMain::CongratulationText());
    EXPECT_EQ(boxes.seen[1].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.seen[1].text,
              QString("The best results cannot be written to %1; those of this run are shown "
                      "until the game closes.")
                  .arg(BestResultsFileName()));
    click("sbtnEasy");
    solveByHand();
    // The second solved game adds its own congratulation and no further warning: 2 + 1 = 3.
    EXPECT_EQ(boxes.seen.size(), 3u) << "told once";

    const QStringList row = bestResultsRow(0);
    ASSERT_EQ(row.size(), 5);
    // The fewest moves of both games count, whichever was the shorter, and row[4] counts both as
    // solved. Neither could have come from the file, which was not written.
    EXPECT_TRUE(row[0].startsWith(QString::number(std::min(moves, MoveCount)))) << row.join('|').toStdString();
    EXPECT_EQ(row[1], QLocale().toString(Day, QLocale::ShortFormat));
    EXPECT_EQ(row[4], "2");
    unblockFolderOf(BestResultsFileName());
}

// Settings the file will not take are in force for the run, and the
// player is told once that they will not last.
TEST_F(SettingsTest, SettingsThatCannotBeKeptAreToldOnce)
{
    show();
    blockFolderOf(SettingsFileName());
    clickInSettings({"chkAnimations", "chkBlinking"});
    // Two settings were changed in one visit to the dialog, and each change fails to be written,
    // yet there is one box.
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
    EXPECT_EQ(boxes.seen[0].text,
              QString("The settings cannot be written to %1; the changes last until the game closes.")
                  .arg(SettingsFileName()));
    clickInSettings({"chkClockRests"});
    EXPECT_EQ(boxes.seen.size(), 1u) << "told once";
    // Three of the defaults are turned round: animations and blinking go from true to false, the
    // resting clock from false to true. The failed writes don't undo them.
    EXPECT_EQ(Settings, (GameSettings {false, false, true, false, 3}));
    restart();
    EXPECT_EQ(Settings, GameSettings()) << "and gone at the next start, as the box said";
    unblockFolderOf(SettingsFileName());
}

// A pipe where a file is kept is never opened, which would wait for a
// writer for ever: settings and results read as none, and a kept game is
// set aside with the reason.
TEST_F(SettingsTest, PipesWhereFilesAreKeptAreNeverWaitedOn)
{
    // The pipes must be in place before the window is built, since that is when the settings are
    // read.
    makePipe(SettingsFileName());
    makePipe(BestResultsFileName());
    startAnew();
    show();
    EXPECT_EQ(Settings, GameSettings());
    const QStringList row = bestResultsRow(0);
    ASSERT_EQ(row.size(), 5);
    EXPECT_EQ(row[4], "0");
    // Taken away before the next change, which writes the settings and needs a plain file's place
    // for it.
    QFile::remove(SettingsFileName());
    QFile::remove(BestResultsFileName());

    change([](GameSettings &s) { s.KeepGameOnClose = true; });
    makePipe(KeptGamePath());
    boxes.seen.clear();
    // Starts without a close: the setting is on now, and closing would try to keep the game where
    // the pipe is.
    startAnew();
    QTest::qWait(20);
    expectFreshGame(3);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text,
              "The kept game cannot be read (it is not a plain file but a pipe, a device or a "
              "socket); it is set aside as kept-game.unreadable.quillamor, and a new game starts.");
    const QFileInfo aside(QFileInfo(KeptGamePath()).absolutePath() + "/kept-game.unreadable.quillamor");
    // Present but not a plain file: the pipe itself was moved aside, not replaced by a copy of its
    // contents.
    EXPECT_TRUE(aside.exists() && !aside.isFile());
    EXPECT_FALSE(QFileInfo::exists(KeptGamePath()));
    QFile::remove(aside.filePath());
}

TEST_F(SettingsTest, SettingsChangedInTheDialogLastToTheNextStart)
{
    show();
    const QByteArray before = contents(SettingsFileName());
    boxes.stop();
    // Queued before the shortcut, which does not return while the dialog is open. The timer then
    // fires in the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<SettingsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        for (const char *name : {"chkAnimations", "chkBlinking", "chkClockRests", "chkKeepGame"}) {
            dialog->findChild<QCheckBox *>(name)->click();
        }
        // The sizes are listed from 3 up, so index 2 is 5 by 5.
        dialog->findChild<QComboBox *>("cmbFirstSize")->setCurrentIndex(2);
        dialog->reject();
    });
    shortcut(Qt::Key_Comma);
    EXPECT_EQ(MoveCount, 0) << "Ctrl+, is no turn";
    const GameSettings changed {false, false, true, true, 5};
    EXPECT_EQ(Settings, changed);
    EXPECT_EQ(before, "(none)") << "nothing written before a change";
    restart();
    EXPECT_EQ(Settings, changed);
    // The setting was switched on in the same dialog, so the close inside restart() already kept
    // the game.
    EXPECT_TRUE(QFileInfo::exists(KeptGamePath())) << "kept at the close";
}

TEST_F(SettingsTest, BadSettingsFilesGiveTheDefaultsForTheirBadValuesOnly)
{
    const struct {
        const char *what;
        // A QByteArray with a given length, because one case begins with a zero byte, where a
        // plain C string would end.
        QByteArray text;
        // Empty braces are the defaults: true, true, false, false and 3. Each value is judged by
        // itself: only the words true and false count for a switch, so no, 0, yes and TRUE give
        // the default, and a size must be a whole number the game offers, which rules out 2, 6,
        // 4.0 and four.
        GameSettings read;
    } cases[] = {
        {"empty", "", {}},
        {"not a settings file at all", QByteArray("\x00\xff\xfe garbage [[[\n=\n", 18), {}},
        {"every value good",
         "[General]\nanimations=false\nblinking-banner=false\nclock-rests-when-hidden=true\n"
         "keep-game-on-close=true\nfirst-game-size=4\n",
         {false, false, true, true, 4}},
        {"every value bad",
         "[General]\nanimations=no\nblinking-banner=0\nclock-rests-when-hidden=yes\n"
         "keep-game-on-close=TRUE\nfirst-game-size=6\n",
         {}},
        {"bad beside good",
         "[General]\nanimations=maybe\nblinking-banner=false\nfirst-game-size=2\n",
         {true, false, false, false, 3}},
        {"a list and a size in words", "[General]\nanimations=false, true\nfirst-game-size=four\n", {}},
        {"a size with a fraction",
         "[General]\nfirst-game-size=4.0\nkeep-game-on-close=true\n",
         {true, true, false, true, 3}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write(SettingsFileName(), c.text);
        window.reset();
        // Without this, a game kept by an earlier test step could come back in the cases that
        // switch keeping on, and the board would have its size instead of the one the file asks
        // for.
        QFile::remove(KeptGamePath());
        startAnew();
        EXPECT_EQ(Settings, c.read);
        EXPECT_EQ(Game.BoardSize, c.read.FirstGameSize);
        EXPECT_EQ(contents(SettingsFileName()), c.text) << "read, never rewritten";
    }
    // A folder where the file should be reads as no file.
    QFile::remove(SettingsFileName());
    // A folder takes the file's name, so opening it as a file fails; it is removed again
    // afterwards so that settings can be written.
    QDir().mkpath(SettingsFileName());
    restart();
    EXPECT_EQ(Settings, GameSettings());
    QDir(SettingsFileName()).removeRecursively();
}

TEST_F(SettingsTest, BadResultsFilesLoseTheirBadValuesOnly)
{
    const BestResult good {31, "2026-01-02"};
    const struct {
        const char *what;
        QByteArray text;
        // What is expected for 3 by 3; the other two sizes must stay empty in every case. A result
        // and its date stand or fall together: 31 with 2026-02-30, or with no date, is dropped,
        // while the count of solved games is read by itself. 99999999999 is more than a 32-bit
        // number holds.
        SizeRecords three;
    } cases[] = {
        {"empty", "", {}},
        {"good",
         "[size-3]\nfewest-moves=31\nfewest-moves-date=2026-01-02\nshortest-time=31\nshortest-time-date=2026-01-02\n"
         "solved=7\n",
         {good, good, 7}},
        {"negative, too large, in words",
         "[size-3]\nfewest-moves=-31\nfewest-moves-date=2026-01-02\nshortest-time=99999999999\n"
         "shortest-time-date=2026-01-02\nsolved=seven\n",
         {}},
        {"dates that are none",
         "[size-3]\nfewest-moves=31\nfewest-moves-date=2026-02-30\nshortest-time=31\nshortest-time-date=yesterday\n"
         "solved=2\n",
         {std::nullopt, std::nullopt, 2}},
        {"a result without its date",
         "[size-3]\nfewest-moves=31\nshortest-time=31\nshortest-time-date=2026-01-02\n",
         {std::nullopt, good, 0}},
        {"garbage", QByteArray("\x01\x02[size-3\nfewest-moves\n", 24), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write(BestResultsFileName(), c.text);
        // The close and the start both run with the file in place, so the comparison at the end
        // covers either of them rewriting it.
        restart();
        const BestResults results = LoadBestResults();
        EXPECT_EQ(results[0], c.three);
        EXPECT_EQ(results[1], SizeRecords());
        EXPECT_EQ(results[2], SizeRecords());
        EXPECT_EQ(contents(BestResultsFileName()), c.text) << "read, never rewritten";
    }
}

// Only a shuffled game solved by the player's own turns sets a result; a
// new one is said after the solving turn, and shown in the table after a
// restart, while the congratulation keeps its words.
TEST_F(SettingsTest, ShuffledGameSolvedByHandSetsARecordThatLasts)
{
    show();
    solveByHand();
    // Kept aside, because the games that follow change MoveCount.
    const std::int32_t moves = MoveCount;
    EXPECT_EQ(LastSentence(window.get()),
              QString("Solved in %1 moves. New best results for 3 by 3: fewest moves and shortest time.").arg(moves));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, TfmMain::CongratulationText());

    // Games that never count: the ordered board, a game ID, a pasted
    // board, a game with a hint, one taken back to its start.
    QTest::mouseDClick(control("stTime"), Qt::LeftButton);
    pressKey(Qt::Key_Period);
    pressKey(Qt::Key_Comma);
    EXPECT_EQ(LastSentence(window.get()), "Solved in 2 moves.");
    // This board is the ordered one after a clockwise turn of its first block, so a single
    // counter-clockwise turn solves it. The sentence then has to say "1 move", not "1 moves".
    window->StartGameFrom({3, {4, 1, 3, 5, 2, 6, 7, 8, 9}});
    pressKey(Qt::Key_Comma);
    EXPECT_EQ(LastSentence(window.get()), "Solved in 1 move.");
    click("sbtnEasy");
    settleHints();
    pressKey(Qt::Key_H);
    solveByHand();
    EXPECT_EQ(LastSentence(window.get()).indexOf("New best"), -1);
    click("sbtnEasy");
    // The turn is made and taken back, so the game stands at its start again with nothing in
    // force, and solving it from there sets no result.
    pressKey(Qt::Key_Comma);
    shortcut(Qt::Key_Z);
    solveByHand();
    EXPECT_EQ(LastSentence(window.get()).indexOf("New best"), -1);

    restart();
    const BestResults results = LoadBestResults();
    EXPECT_EQ(results[0].FewestMoves, (BestResult {moves, "2026-12-19"}));
    // The shortest time is 0 because no tick of the clock was made during the game.
    EXPECT_EQ(results[0].ShortestTime, (BestResult {0, "2026-12-19"}));
    // Still 1: of all the games solved here, the first alone was counted.
    EXPECT_EQ(results[0].Solved, 1);

    show();
    boxes.stop();
    QStringList row;
    // Reads the first row, the one for 3 by 3, from inside the dialog's event loop and closes the
    // dialog, which lets the shortcut below return.
    QTimer::singleShot(0, [&row] {
        auto *dialog = qobject_cast<BestResultsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto *table = dialog->findChild<QTableWidget *>("tblBestResults");
        for (int column = 0; column < table->columnCount(); ++column) {
            row << table->item(0, column)->text();
        }
        dialog->reject();
    });
    shortcut(Qt::Key_B);
    ASSERT_EQ(row.size(), 5);
    EXPECT_TRUE(row[0].startsWith(QString::number(moves))) << row.join('|').toStdString();
    EXPECT_EQ(row[1], QLocale().toString(Day, QLocale::ShortFormat));
    EXPECT_EQ(row[4], "1");
}
