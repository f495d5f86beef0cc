// Random event storms against the real window: every kind of input it takes,
// delivered at every point where its long operations let events through,
// with a model of what must hold once the window is at rest.
#include "window_fixture.h"

#include <QEventLoop>
#include <QKeyEvent>

#include <cstdio>
#include <random>

namespace {

constexpr int EventsPerBurst = 250;
constexpr int BurstsPerSeed = 8;

class Storm : public QObject
{
public:
    Storm(TfmMain *window, std::uint32_t seed)
        : m_window(window)
        , m_rng(seed)
    {
        m_window->installEventFilter(this);
        // A timer does not fire again while its own handler runs, and most
        // events are sent from a handler; each level of nesting needs a
        // ticker of its own to keep the storm going inside it.
        for (QTimer &ticker : m_tickers) {
            ticker.setInterval(0);
            QObject::connect(&ticker, &QTimer::timeout, [this] { tick(); });
        }
    }

    // Delivers one burst of events, then lets every running operation finish.
    void burst()
    {
        m_sent = 0;
        m_draining = false;
        for (QTimer &ticker : m_tickers) {
            ticker.start();
        }
        m_loop.exec();
        for (QTimer &ticker : m_tickers) {
            ticker.stop();
        }
        resolveDeferred();
    }

    int sent() const { return m_sent; }

    // How often the storm reached the places where faults hide.
    struct Counts {
        int duringSetUp = 0, duringAnimation = 0, duringBox = 0;
        int congratulations = 0, deferredGames = 0, deferredCloses = 0, closes = 0;
    } counts;
    int expectedMoves() const { return m_moves; }

protected:
    // The window may only disappear once no operation runs.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Hide && !m_window->isMinimized()) {
            EXPECT_FALSE(StartingGame) << "closed during a set-up";
            EXPECT_FALSE(Rotating) << "closed during an animation";
        }
        return false;
    }

private:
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
        if (m_deferredSize && StartingGame) {
            startedDeferredGame();
        }
        if (atRest()) {
            resolveDeferred();
        }
        if (m_sent >= EventsPerBurst) {
            // Wind down: close whatever box is open so every operation ends.
            if (QMessageBox *box = openBox()) {
                box->button(QMessageBox::Ok)->click();
            }
            if (!m_draining) {
                m_draining = true;
                m_loop.quit();
            }
            return;
        }
        // Not every pass of the event loop brings an event, so that
        // operations also get to run on between events.
        if (!chance(0.3)) {
            return;
        }
        ++m_sent;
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
            counts.congratulations += box->text().startsWith("Bravo");
        }
        switch (std::uniform_int_distribution<int>(0, 3)(m_rng)) {
        case 0:
            box->button(QMessageBox::Ok)->click();
            break;
        case 1:
            timerTick();
            break;
        default:
            sendKey(box, pick({Qt::Key_Left, Qt::Key_Period, Qt::Key_A, Qt::Key_Escape}), false, false);
            break;
        }
    }

    void anyEvent()
    {
        const int kind = std::uniform_int_distribution<int>(0, 99)(m_rng);
        if (kind < 58) {
            playerKey(pick({Qt::Key_Left,  Qt::Key_Right,   Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                            Qt::Key_Right, Qt::Key_Up,      Qt::Key_Down,  Qt::Key_Comma,  Qt::Key_Period,
                            Qt::Key_Less,  Qt::Key_Greater, Qt::Key_Comma, Qt::Key_Period, Qt::Key_Escape,
                            Qt::Key_A,     Qt::Key_Return,  Qt::Key_Space, Qt::Key_Tab,    Qt::Key_F4}));
        } else if (kind < 66) {
            // Take back the last turn, as a player closing in on the solution does.
            playerKey(m_lastTurn == Qt::Key_Comma ? Qt::Key_Period : Qt::Key_Comma);
        } else if (kind < 72) {
            newGame(pick<const char *>({"sbtnEasy", "sbtnNormal", "sbtnHard"}));
        } else if (kind < 75) {
            newGame("stTime");
        } else if (kind < 79) {
            QTest::mouseClick(control("sbtnInfo"), Qt::LeftButton);
        } else if (kind < 96) {
            timerTick();
        } else {
            closeRequest();
        }
    }

    QWidget *control(const char *name) const { return m_window->findChild<QWidget *>(name); }

    void sendKey(QWidget *target, Qt::Key key, bool shift, bool autoRepeat)
    {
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
        if (rotation && !autoRepeat && !busy()) {
            ++m_moves;
            m_lastTurn = key == Qt::Key_Comma || key == Qt::Key_Less ? Qt::Key_Comma : Qt::Key_Period;
        }
        sendKey(m_window, key, shift, autoRepeat);
        if (m_window->isMinimized() && atRest()) {
            m_window->showNormal();
        }
    }

    void newGame(const char *sender)
    {
        const int size = HelpContext(control(sender)) ? HelpContext(control(sender)) : 3;
        if (!StartingGame && Rotating) {
            // A close asked for earlier wins over the new game.
            if (!m_closeRequested) {
                counts.deferredGames += m_deferredSize == 0;
                m_deferredSize = size;
            }
        } else if (!StartingGame) {
            m_moves = 0;
            m_deferredSize = 0;
        }
        const bool accepted = !busy();
        if (std::string(sender) == "stTime") {
            QTest::mouseDClick(control(sender), Qt::LeftButton);
        } else {
            QTest::mouseClick(control(sender), Qt::LeftButton);
        }
        if (accepted && !m_closeRequested && m_window->isVisible()) {
            EXPECT_EQ(Game.BoardSize, size) << "a new game of size " << size << " did not start";
        }
    }

    void timerTick()
    {
        if (chance(0.5) && m_window->tmrTime->isActive()) {
            m_window->tmrTimeTimer();
        } else if (m_window->tmrSuccess->isActive()) {
            m_window->tmrSuccessTimer();
        }
    }

    void closeRequest()
    {
        if (busy()) {
            counts.deferredCloses += !m_closeRequested;
            m_closeRequested = true;
            m_deferredSize = 0;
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
        m_moves = 0;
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
        if (m_startedSize) {
            EXPECT_EQ(Game.BoardSize, m_startedSize) << "a deferred new game never started";
            m_startedSize = 0;
        }
    }

    TfmMain *m_window;
    std::mt19937 m_rng;
    QTimer m_tickers[8];
    QEventLoop m_loop;
    int m_sent = 0;
    bool m_draining = false;
    int m_moves = 0;
    int m_deferredSize = 0;
    int m_startedSize = 0;
    Qt::Key m_lastTurn = Qt::Key_Comma;
    bool m_closeRequested = false;
    QPointer<QMessageBox> m_lastBox;
};

class WindowStorm : public WindowTest, public ::testing::WithParamInterface<std::uint32_t>
{
protected:
    void expectAtRest(const Storm &storm)
    {
        EXPECT_FALSE(StartingGame);
        EXPECT_FALSE(Rotating);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(boardIsPermutation());
        EXPECT_EQ(MoveCount, storm.expectedMoves());
        const int n = Game.BoardSize;
        // Blank captions only on an ordered board nobody has turned yet.
        const bool blank = tileAt(1) && tileAt(1)->text().isEmpty();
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
    std::printf("seed %u: %d events, %d during set-ups, %d during animations, %d with a box open; "
                "%d congratulations, %d deferred new games, %d deferred and %d direct closes\n",
                GetParam(), total, c.duringSetUp, c.duringAnimation, c.duringBox, c.congratulations, c.deferredGames,
                c.deferredCloses, c.closes);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WindowStorm, ::testing::Range(std::uint32_t(1), std::uint32_t(13)));
